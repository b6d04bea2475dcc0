#pragma once

#include <optional>
#include <string>
#include <vector>

class kzlClass_SetManager;

// What the link dialogs read from the program database: definitions,
// interpretations and legends by name. Names compare without regard to case.
class KoppelingBron {
public:
    virtual ~KoppelingBron();

    struct Beschrijving {
        long id = 0;
        std::string omschrijving;
    };
    struct Criterium {
        long criteriumId = 0;
        long kolombreedte = 0;
    };

    // The names of the data definitions, in name order.
    virtual std::vector<std::string> Definities() = 0;
    // None when no definition has the name.
    virtual std::optional<Beschrijving> Definitie(const std::string& naam) = 0;
    // The names of the definition's interpretations, in name order.
    virtual std::vector<std::string> Interpretaties(long definitieId) = 0;
    virtual std::optional<std::string> InterpretatieOmschrijving(const std::string& naam) = 0;
    // 0, 0 when no interpretation has the name.
    virtual Criterium InterpretatieCriterium(const std::string& naam) = 0;
    // The names of the legends of the criterion.
    virtual std::vector<std::string> Legendas(long criteriumId) = 0;
};

// The source through the set manager's easy queries on the connected database.
class SetManagerKoppelingBron : public KoppelingBron {
public:
    explicit SetManagerKoppelingBron(kzlClass_SetManager& setManager) : m_SetManager(setManager) {}

    std::vector<std::string> Definities() override;
    std::optional<Beschrijving> Definitie(const std::string& naam) override;
    std::vector<std::string> Interpretaties(long definitieId) override;
    std::optional<std::string> InterpretatieOmschrijving(const std::string& naam) override;
    Criterium InterpretatieCriterium(const std::string& naam) override;
    std::vector<std::string> Legendas(long criteriumId) override;

private:
    kzlClass_SetManager& m_SetManager;
};
