#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/kolom_weergave_interface.h"
#include "framework/graphical_component.h"
#include "framework/object_reference_list.h"
#include "talvenor/document/rorudoz_engine.h"

class kzlClass_Locatie;
class kzlClass_Profiel;

// One column of a location on the profile: a graphical component that wraps
// a column display component made from the registered text ("ProgID" or
// "ProgID;parameters"). The component draws, moves, stores and configures
// the column; the wrapper keeps the column's legend engines and location.
// Without a component every call does nothing and every getter answers empty.
class kzlClass_KolomWeergave : public kzlClass_GrafischeComponent {
public:
    // Its element type in the profile's and the location record's lists.
    static constexpr long elementType = 100;
    // The legend engines a column shows; their location record owns them.
    using Engines = kzlClass_ObjectVerwijzingLijst<kzlClass_RorudozEngine>;

    // For reading: no component, no engines, no location.
    kzlClass_KolomWeergave();
    // The services take the boxes of a component that cannot be made.
    kzlClass_KolomWeergave(const platform::Rect& rect, const std::string& registeredText,
                           const FrameworkServices* services);
    ~kzlClass_KolomWeergave() override;

    void Serialize(platform::Archive& archive) override;
    // A column makes no elements of its own: a plain object for every code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size by) override;
    std::string GetOmschrijving() override;
    // The services set on it, else those of the registry it was read under.
    const FrameworkServices* GetFrameworkServices() const override;
    // A right click: true when the component showed its own menu.
    int ContextMenu(int x1, int y1, int x2, int y2, void* window) override;
    kzlClass_GrafischeComponentLijst* GetObjectList() override;
    // Asks the profile the component was given to select the column's
    // location; the Y-scale column selects none.
    void OnGeselecteerd() override;

    void setBoundRect(const platform::Rect& rect);
    // Takes the component's rectangle when its left and right are both non-zero.
    void LeesBoundRect();
    void SetStatus(std::int32_t status);
    void AttachGlobalPatern(kzlClass_WeergavePatroon* pattern);
    void setPaternToGlobal();
    void SetProfiel(kzlClass_Profiel* profiel);
    void SetDetailModus(bool detail);
    void SetVlag6888702(bool suppress);
    // Hands each settings line ("first field\tcode\ttype\tvalue") to the component.
    void SetInstellingen(const std::vector<std::string>& lines);
    std::string GetInstellingenTabel();
    std::string GetExtraInstellingen();
    // Whether the column takes several legend engines; 0 without component.
    std::int32_t IsGeldig();

    // Without the append flag the column's engines are replaced by this one.
    void AddRorudozEngine(kzlClass_RorudozEngine* engine, bool append);
    void RemoveRorudozEngine(kzlClass_RorudozEngine* engine);
    void ResetEngineIterator();
    kzlClass_RorudozEngine* GetNextRorudozEngine();
    bool IsEngineEinde() const;
    int GetAantalRorudozEngines() const;
    // The column key of the first engine's column data: what location records
    // group columns by. 0 without engines or column data.
    std::int32_t GetDataInterpretatie() const;
    // Whether one of the engines shows column data with that column member.
    bool HeeftInterpretatie(std::int32_t kolomNummer) const;
    const Engines& GetRorudozEngines() const { return *m_pEngines; }

    void SetLocatieRecord(kzlClass_Locatie* locatie) { m_pLocatie = locatie; }
    kzlClass_Locatie* GetLocatieRecord() const { return m_pLocatie; }
    const std::string& GetNaam() const { return m_Naam; }
    void SetNaam(const std::string& naam) { m_Naam = naam; }
    const std::string& GetProgId() const { return m_ProgId; }
    const std::string& GetParameters() const { return m_Parameters; }
    // What the component answered to getObj kind when it was made.
    std::int32_t GetSoort() const { return m_Soort; }

    // The component, for the calls of column building; null without one.
    IKolomWeergave* GetComponent() const { return m_pComponent.get(); }
    // Why the component could not be made; empty when it was.
    const std::string& GetFoutmelding() const { return m_Foutmelding; }

private:
    bool CreateComponent();
    void SetObj(ContractTag tag, void* object);
    std::string TextAnswer(ContractTag tag);
    void SerializeComponent(platform::Archive& archive);
    void LoadEngines(platform::Archive& archive);

    std::int32_t m_Soort = 0;
    std::string m_ProgId;
    std::string m_Parameters;
    std::string m_Naam;
    std::size_t m_EnginePositie;
    std::unique_ptr<Engines> m_pEngines;
    kzlClass_Locatie* m_pLocatie = nullptr;
    std::unique_ptr<IKolomWeergave> m_pComponent;
    kzlClass_Object* m_pDefinities = nullptr;
    std::string m_Foutmelding;
};
