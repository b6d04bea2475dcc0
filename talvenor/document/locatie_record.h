#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphical_component.h"
#include "platform/logical_font.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definition_lists.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/objectnummer_indeling.h"

class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_Locatie;
class kzlClass_Profiel;
class kzlClass_ProfielLocatie;

// One point of the profile line as drawn on the profile sheet: a vertical
// strip holding side by side one column per shown combination of a column
// data of its locations and an interpretation link with a legend, with a
// header text above each column and the object number above the strip.
// y grows upwards: the record's bottom lies below its top.
class kzlClass_LocatieRecord : public kzlClass_GrafischeComponent {
public:
    // Its element type in the profile's list.
    static constexpr long elementType = 160;

    // Orientation codes of the header and object-number texts.
    static constexpr std::int32_t orientatieVerticaal = 1;
    static constexpr std::int32_t orientatieHorizontaal = 2;
    static constexpr std::int32_t orientatieSchuinOmhoog = 3;
    static constexpr std::int32_t orientatieSchuinOmlaag = 4;

    // For reading: no columns, no profile location, no profile.
    kzlClass_LocatieRecord();
    // A placed record; its creator sets the text settings right after.
    kzlClass_LocatieRecord(kzlClass_ProfielLocatie* locatie, kzlClass_Profiel* profiel,
                           const platform::Rect& rect);
    ~kzlClass_LocatieRecord() override;

    void Serialize(platform::Archive& archive) override;
    // 100 a column, 130 a legend engine, anything else a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    std::string GetOmschrijving() override { return m_Objectnummer; }
    // The profile's services, else those set on it.
    const FrameworkServices* GetFrameworkServices() const override;
    // The object-number text.
    std::string GetToolTipText() override { return m_Objectnummer; }
    // Newly selected: the profile selects the record's profile location.
    void OnGeselecteerd() override;

    kzlClass_ProfielLocatie* GetLocatie() const { return m_pLocatie; }
    // Points the record at the profile location that replaces its own.
    void SetLocatie(kzlClass_ProfielLocatie* locatie) { m_pLocatie = locatie; }
    kzlClass_Profiel* GetProfiel() const { return m_pProfiel; }
    // Of the first attached location; none without one.
    std::optional<std::string> GetLocatieId() const;
    std::optional<std::string> GetKopgegevens() const;
    kzlClass_KolomWeergaveLijst& GetKolomLijst() { return m_Kolommen; }
    const platform::Rect& GetBoundRect() const { return m_BoundRect; }
    const std::string& GetObjectnummer() const { return m_Objectnummer; }

    void SetKolomkopWeergeven(bool shown) { m_bKolomkopWeergeven = shown; }
    void SetKolomkopOrientatie(std::int32_t orientation) { m_KolomkopOrientatie = orientation; }
    void SetKolomkopFont(const platform::LogicalFont& font) { m_KolomkopFont = font; }
    void SetObjectnummerWeergeven(bool shown) { m_bObjectnummerWeergeven = shown; }
    void SetObjectnummerOrientatie(std::int32_t orientation) {
        m_ObjectnummerOrientatie = orientation;
    }
    void SetObjectnummerFont(const platform::LogicalFont& font) { m_ObjectnummerFont = font; }
    void SetWeergeven(bool shown) { m_bWeergeven = shown; }
    bool GetWeergeven() const { return m_bWeergeven; }
    bool GetKolomkopWeergeven() const { return m_bKolomkopWeergeven; }
    std::int32_t GetKolomkopOrientatie() const { return m_KolomkopOrientatie; }
    const platform::LogicalFont& GetKolomkopFont() const { return m_KolomkopFont; }
    bool GetObjectnummerWeergeven() const { return m_bObjectnummerWeergeven; }
    std::int32_t GetObjectnummerOrientatie() const { return m_ObjectnummerOrientatie; }
    const platform::LogicalFont& GetObjectnummerFont() const { return m_ObjectnummerFont; }
    bool GetHerberekenen() const { return m_bHerberekenen; }
    std::int32_t GetDetailModus() const { return m_DetailModus; }

    // 1 detail, 0 draft; handed to every column.
    void SetDetailModus(std::int32_t mode);
    void BouwObjectnummer();
    // Spans the columns from the record's own left and top.
    void BerekenBoundRect();
    // Moves the columns along and gives them the new top and bottom.
    void SetBoundRect(const platform::Rect& rect);
    void Herbereken(bool force);
    void RemoveAllColumns();
    // As RemoveAllColumns, and the next Draw erases the record once.
    void ClearColumns();
    // The columns leave both lists, undeleted, for the caller; their engines
    // stay with the record until DeleteColumn.
    std::vector<std::unique_ptr<kzlClass_KolomWeergave>> VergeetKolommen();

    // Column building: brings the record's columns up to date with the
    // profile's definition links, or builds them anew. The record's width.
    long BouwKolommen(const kzlClass_DefinitieKoppelingLijst& koppelingen,
                      const kzlClass_DocIni& docIni, kzlClass_Definities* definities);
    long BouwKolommenNieuw(const kzlClass_DefinitieKoppelingLijst& koppelingen,
                           const kzlClass_DocIni& docIni, kzlClass_Definities* definities);
    // Whether a column has the key and, unless the member is −1, an engine
    // with column data of that member.
    bool HeeftKolom(std::int32_t kolomType, std::int32_t kolomNummer) const;

    // The texts above the columns and the record.
    void DrawTeksten(platform::DeviceContext* dc);
    // What those texts take, measured on the device without drawing.
    ObjectnummerTekst MeetTeksten(platform::DeviceContext* dc);
    // How far a level object number stands from its own place, to keep clear
    // of its neighbours' texts (the profile lays them out).
    void SetObjectnummerVerschuiving(platform::Size verschuiving) {
        m_ObjectnummerVerschuiving = verschuiving;
    }

private:
    class Bouwer;

    std::vector<kzlClass_Locatie*> Locaties() const;
    // Deletes the column and the engines it shows; null is ignored.
    void DeleteColumn(std::unique_ptr<kzlClass_KolomWeergave> kolom);
    void DeleteColumns(std::vector<std::unique_ptr<kzlClass_KolomWeergave>> kolommen);
    void StoreEngines(platform::Archive& archive, kzlClass_KolomWeergave::Engines& engines);
    void LoadEngines(platform::Archive& archive, kzlClass_RorudozEngineLijst& engines);
    void AdoptEngines(kzlClass_RorudozEngineLijst& engines);
    void LoadTextSettings(platform::Archive& archive, const std::string& version);
    void DrawColumns(platform::DeviceContext* dc, const SelectionList* selection);
    // y: the running top of what has been drawn above the record; without
    // `draw` the headings are only measured.
    void DrawColumnHeaders(std::int32_t& y, bool draw);
    void DrawObjectnummer(std::int32_t y);
    // The object number's font and orientation: level or smaller where the
    // text would rise above the sheet.
    struct ObjectnummerPlaatsing {
        platform::LogicalFont font;
        std::int32_t orientatie;
    };
    ObjectnummerPlaatsing ObjectnummerOpBlad(platform::DeviceContext* target, std::int32_t y) const;
    // A level object number's box in its own place, over the running top y,
    // in the font selected on the target.
    platform::Rect LevelObjectnummer(platform::DeviceContext* target, std::int32_t y) const;

    std::int32_t m_ReservedA = 0;
    bool m_bWeergeven = true;
    std::int32_t m_ReservedB = 0;
    bool m_bKolomkopWeergeven = false;
    std::int32_t m_KolomkopOrientatie = orientatieHorizontaal;
    platform::LogicalFont m_KolomkopFont;
    bool m_bObjectnummerWeergeven = false;
    std::int32_t m_ObjectnummerOrientatie = orientatieSchuinOmhoog;
    platform::LogicalFont m_ObjectnummerFont;
    bool m_bEenmaalInverteren = false;
    kzlClass_ProfielLocatie* m_pLocatie = nullptr;
    // The legend engines of all columns; each column only shows its own.
    kzlClass_RorudozEngineLijst m_Engines;
    kzlClass_KolomWeergaveLijst m_Kolommen;
    std::string m_Objectnummer;
    bool m_bHerberekenen = false;
    std::int32_t m_DetailModus = 0;
    kzlClass_Profiel* m_pProfiel = nullptr;
    platform::Size m_ObjectnummerVerschuiving;
};
