#pragma once

#include "framework/attribuut_waarde.h"
#include "framework/contracts/kolom_data_interface.h"
#include "framework/meet_tabel.h"
#include "framework/object.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class FrameworkServices;
class kzlClass_Datadefinitie;

// The data of one column of one location as an import template delivers it:
// a named data set (the layers of a borehole, the curves of a sounding, the
// readings of a well log) with its header data, the levels copied from its
// location, the key and member by which location records group columns, the
// data definition it was read under and its typed attribute values, which
// it owns. It may be made with a component that answers for its name and
// description.
class kzlClass_KolomData : public kzlClass_Object {
public:
    // Its element type in the lists of the profile and the location.
    static constexpr long elementType = 90;
    // The kind byte of a new column data.
    static constexpr std::int32_t defaultSoort = 1;

    kzlClass_KolomData();
    // With the create flag, made with the component of that ProgID. The
    // services take its boxes.
    kzlClass_KolomData(const std::string& naam, const std::string& dataType, bool create,
                       const std::string& progId, const FrameworkServices* services = nullptr);
    ~kzlClass_KolomData() override;

    // Attaches the component of the ProgID; when it cannot be made, says so
    // and goes on with the stored texts. False then.
    bool CreateComponent(const std::string& progId);
    // Where its boxes go: the services set on it, else those of the registry
    // of its first context; null: silent.
    const FrameworkServices* GetFrameworkServices() const;
    void SetFrameworkServices(const FrameworkServices* services) {
        m_pFrameworkServices = services;
    }

    // Reads "VERSION=2" to "VERSION=4" (in any case) and refuses any other
    // version with an archive error. The data definition is written by key
    // and found again through the registry of the first context; reading
    // never makes the component again.
    void Serialize(platform::Archive& archive) override;
    // 60 makes an attribute value, any other code a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    // The component's answers when one is attached, else the stored texts.
    std::string GetNaam();
    std::string GetComponentNaam();
    // Stored in upper case; ignored while a component is attached.
    void SetNaam(const std::string& naam);
    // Ignored while a component is attached.
    void SetComponentNaam(const std::string& omschrijving);

    // The header data, each item marked for the column heading: a space in
    // front and every space outside quotes replaced by " kolomkop:".
    std::string GetKolomKopTekst() const;
    const std::string& GetKopgegevens() const { return m_Kopgegevens; }
    void SetKolomKopTekst(const std::string& kopgegevens) { m_Kopgegevens = kopgegevens; }

    const std::string& GetDataType() const { return m_DataType; }
    void SetDataType(const std::string& dataType) { m_DataType = dataType; }
    std::int32_t GetDataSoort() const { return m_Soort; }
    void SetDataSoort(std::int32_t soort) { m_Soort = soort; }
    bool HeeftComponent() const { return m_bHasComponent; }
    const std::string& GetProgId() const { return m_ProgId; }
    IKolomDataComponent* GetComponent() const { return m_pComponent.get(); }

    std::int32_t GetMaaiveld() const { return m_Maaiveld; }
    void SetMaaiveld(std::int32_t level) { m_Maaiveld = level; }
    std::int32_t GetGeprojecteerdMaaiveld() const { return m_GeprojecteerdMaaiveld; }
    void SetGeprojecteerdMaaiveld(std::int32_t level) { m_GeprojecteerdMaaiveld = level; }
    std::int32_t GetZichtbareOnderdiepte() const { return m_ZichtbareOnderdiepte; }
    void SetZichtbareOnderdiepte(std::int32_t depth) { m_ZichtbareOnderdiepte = depth; }
    // Column data with the same key may share one column, each as its member.
    std::int32_t GetKolomType() const { return m_KolomType; }
    void SetKolomType(std::int32_t key) { m_KolomType = key; }
    std::int32_t GetKolomNummer() const { return m_KolomNummer; }
    void SetKolomNummer(std::int32_t member) { m_KolomNummer = member; }

    kzlClass_Datadefinitie* GetDataDefinitie() const { return m_pDatadefinitie; }
    void SetDatadefinitie(kzlClass_Datadefinitie* definition) { m_pDatadefinitie = definition; }

    // Appends the value, numbered by the list.
    void AddAttribuut(std::unique_ptr<kzlClass_AttribuutWaarde> waarde);
    // Takes the value out and hands it to the caller; null when it was not there.
    std::unique_ptr<kzlClass_AttribuutWaarde>
    RemoveAttribuut(const kzlClass_AttribuutWaarde* waarde);
    // Deletes every value at once, in time linear in their number.
    void RemoveAlleAttributen();
    // Makes room for that many values.
    void ReserveAttributen(std::size_t aantal);
    // The values as records; readings held as a table become records ("BSTR"
    // texts) the first time they are asked for, and the table goes.
    const kzlClass_AttribuutWaardeLijst& GetAttribuutWaarden() const;
    std::size_t GetAantalAttributen() const;
    // The text of the first value with the code when that value is a "BSTR";
    // empty otherwise.
    std::string GetAttribuutTekst(std::int32_t code) const;

    // The lowest code of its values, without making records of a table;
    // none when it holds no values.
    std::optional<std::int32_t> GetKleinsteCode() const;

    // Readings by the hundred thousand, held as a table in place of records:
    // the values held before are dropped.
    void ZetMeetTabel(std::shared_ptr<const MeetTabel> tabel);
    // The readings as a table; null once they are records.
    std::shared_ptr<const MeetTabel> GetMeetTabel() const;

private:
    void StoreDefinition(platform::Archive& archive);
    void LoadDefinition(platform::Archive& archive, bool withDatabaseVersion);
    // The table's rows as records; the caller holds the lock.
    void MaakRecords() const;

    std::int32_t m_Soort = defaultSoort;
    bool m_bHasComponent = false;
    std::string m_ProgId;
    std::string m_Naam;
    std::string m_Omschrijving;
    std::string m_DataType;
    std::string m_Kopgegevens;
    std::int32_t m_Maaiveld = 0;
    std::int32_t m_GeprojecteerdMaaiveld = 0;
    std::int32_t m_ZichtbareOnderdiepte = 0;
    std::int32_t m_KolomType = 0;
    std::int32_t m_KolomNummer = 0;
    mutable kzlClass_AttribuutWaardeLijst m_AttribuutWaarden;
    // Curves read side by side ask for the values at once.
    mutable std::mutex m_WaardenSlot;
    mutable std::shared_ptr<const MeetTabel> m_pMeetTabel;
    kzlClass_Datadefinitie* m_pDatadefinitie = nullptr;
    std::unique_ptr<IKolomDataComponent> m_pComponent;
    const FrameworkServices* m_pFrameworkServices = nullptr;
};
