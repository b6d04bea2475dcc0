#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/talvenor_template_interface.h"
#include "plugins/templates/common/template_user_interface.h"

// What sets one import template apart in the shell they share.
struct TemplateKenmerken {
    std::string naam;
    // Equal to the name unless the template says otherwise.
    std::string tweedeNaam;
    // The explanation pieces of the description, joined as they stand.
    std::vector<std::string> uitleg;
    // The dashes under the name in the description.
    std::size_t streepjes = 62;
    // The first part of init's message when there is no memory.
    std::string geheugenFout;
    // The default profile parameters: location column width, then the inner
    // margins left, right, top and bottom (1/100 mm).
    std::int32_t locatieKolomBreedte = 10000;
    std::array<std::int32_t, 4> binnenMarges{0, 0, 0, 0};
    // Whether tags emptyLocationMap and addMode are handled.
    bool beheertLocatieKaart = false;
    // getObj canAddLocations.
    bool kanToevoegen = true;
};

// The import context of one import; each template keeps its own kind.
class ImportContext {
public:
    virtual ~ImportContext() = default;
};

// The component shell the import templates share: names and description, the
// import contexts it hands out and owns (a context the host never returns is
// freed with the component), the import counter, the busy guard around
// choosing and reading, the setObj and getObj tags and the default profile
// parameters. A template adds what it asks and how it reads.
class TalvenorTemplateShell : public ITalvenorTemplateInterface {
public:
    TalvenorTemplateShell(TemplateKenmerken kenmerken, std::unique_ptr<TemplateUserInterface> ui);
    ~TalvenorTemplateShell() override;

    void init(TemplateInitObj* record) override;
    void setProfileLineDefinition(TemplateInitObj* record) override;
    void ReadProfileLineDefinition(TemplateInitObj* record,
                                   kzlClass_LocatieKaart* locationMap) override;
    void getColumnView(TemplateInitObj* record, kzlClass_Object* columnData,
                       kzlClass_Object* columnView) override;
    void getDefaultColumnView(TemplateInitObj* record, kzlClass_Object* columnData,
                              kzlClass_Object* columnView) override;
    void CanWork(std::int32_t* result) override;
    void setObj(ContractTag tag, void* object) override;
    void getObj(ContractTag tag, void* cell) override;
    void setName(const std::string& name) override;
    std::string getName() override;

protected:
    virtual std::unique_ptr<ImportContext> MaakContext() const = 0;
    // What the user wants read, into the context; status 1 on cancel.
    virtual void KiesInvoer(TemplateInitObj& record, ImportContext& context) = 0;
    // Reads into the map and writes the status; the context may be null when
    // the record is not one of ours.
    virtual void Lees(TemplateInitObj& record, ImportContext* context,
                      kzlClass_LocatieKaart* kaart) = 0;

    TemplateUserInterface& Ui() const { return *m_pUi; }
    const DatadefinitieLijst* Datadefinities() const { return m_pDatadefinities; }
    bool VraagOmLogin() const { return m_bVraagOmLogin; }
    std::int32_t ToevoegModus() const { return m_ToevoegModus; }
    std::int32_t LopendImportNummer() const { return m_LopendImportNummer; }

private:
    class BusyGuard;

    // The context the record points to when it is one of ours; null otherwise.
    ImportContext* ContextOf(const TemplateInitObj* record) const;
    void FreeContext(void* context);
    void ShowDeveloperMessage(const std::string& function);

    TemplateKenmerken m_Kenmerken;
    std::unique_ptr<TemplateUserInterface> m_pUi;
    std::string m_Omschrijving;
    std::int32_t m_ImportTeller = 0;
    bool m_bBezig = false;
    bool m_bVraagOmLogin = true;
    std::int32_t m_ToevoegModus = 0;
    std::int32_t m_LopendImportNummer = 0;
    const DatadefinitieLijst* m_pDatadefinities = nullptr;
    std::vector<std::unique_ptr<ImportContext>> m_Contexten;
};
