#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/kolom_data.h"
#include "framework/object_list.h"

class kzlClass_Datadefinitie;

// One borehole, sounding or well as an import template delivers it: its
// identification, header data ("key=value" items, CS= the coordinate system),
// coordinates, levels and end depths, the data definition it was read under,
// one header line per data definition of its column data, and the column
// data themselves, which it owns. Levels and depths are whole numbers in
// thousandths of the metre values read.
class kzlClass_Locatie : public kzlClass_Object {
public:
    // Its element type in the location map's list.
    static constexpr long elementType = 140;
    static constexpr const char* geenCoordinaatSysteem = "NONE";

    kzlClass_Locatie();
    ~kzlClass_Locatie() override;

    // Writes "VERSION=4"; reads any version: the id from "VERSION=3" on, the
    // header lines from "VERSION=4" on. The column data are handed the
    // location's contexts, through which they find their definitions.
    void Serialize(platform::Archive& archive) override;
    // 90 makes a column data, any other code a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    const std::string& GetId() const { return m_Id; }
    void SetId(const std::string& id) { m_Id = id; }
    const std::string& GetKopgegevens() const { return m_Kopgegevens; }
    void SetKopgegevens(const std::string& kopgegevens) { m_Kopgegevens = kopgegevens; }
    std::int32_t GetX() const { return m_X; }
    void SetX(std::int32_t x) { m_X = x; }
    std::int32_t GetY() const { return m_Y; }
    void SetY(std::int32_t y) { m_Y = y; }

    std::int32_t GetMaaiveld() const { return m_Maaiveld; }
    // With doorgeven also the reference level of every column data held now.
    void SetMaaiveld(std::int32_t maaiveld, bool doorgeven);
    std::int32_t GetGeprojecteerdMaaiveld() const { return m_GeprojecteerdMaaiveld; }
    // With doorgeven also the projected ground level of every column data.
    void SetGeprojecteerdMaaiveld(std::int32_t maaiveld, bool doorgeven);
    std::int32_t GetAbsoluteOnderdiepte() const { return m_AbsoluteOnderdiepte; }
    void SetOnderdiepte(std::int32_t onderdiepte) { m_AbsoluteOnderdiepte = onderdiepte; }
    std::int32_t GetZichtbareOnderdiepte() const { return m_ZichtbareOnderdiepte; }
    // Passed on to every column data.
    void SetZichtbareOnderdiepte(std::int32_t onderdiepte);

    kzlClass_Datadefinitie* GetDataDefinitie() const { return m_pDatadefinitie; }
    void SetDataDefinitie(kzlClass_Datadefinitie* definitie) { m_pDatadefinitie = definitie; }

    // The value of the header data's CS= item; "NONE" without one.
    std::string GetCoordinaatSysteem() const;

    // Adds the column data, which the location owns from now on, with the
    // header text of its column group, and gives it the location's projected
    // ground level and visible end depth. A header line is recorded when the
    // column data's definition key is not empty and differs from that of the
    // first column data held, so the first one with a definition always
    // records its line. Returns the column data.
    kzlClass_KolomData* AddKolomGroepTekst(std::unique_ptr<kzlClass_KolomData> kolomData,
                                           const std::string& kopTekst);
    // The header text recorded for the definition key (compared trimmed and
    // in upper case), marked for the columns: a space in front and every
    // space outside quotes replaced by " kolomgroep:". Empty when none is.
    std::string GetKolomGroepTekst(const std::string& definitieSleutel) const;
    // Each line: a definition key, a tab and that definition's header text.
    const std::vector<std::string>& GetKolomGroepRegels() const { return m_KolomGroepRegels; }

    kzlClass_ObjectLijst<kzlClass_KolomData>& GetKolomDataLijst() { return m_KolomData; }
    const kzlClass_ObjectLijst<kzlClass_KolomData>& GetKolomDataLijst() const {
        return m_KolomData;
    }

    // A copy with copies of its column data (a table of readings shared),
    // for a profile of its own: the ground level and end depth that profile
    // projects onto the copy leave this location as it is.
    std::unique_ptr<kzlClass_Locatie> Kopie() const;

    // Empties the location for reuse: texts empty, numbers 0, no definition,
    // no header lines, its column data deleted and the list numbering anew.
    void Leegmaken();

private:
    std::string m_Id;
    std::string m_Kopgegevens;
    std::int32_t m_X = 0;
    std::int32_t m_Y = 0;
    std::int32_t m_Maaiveld = 0;
    std::int32_t m_GeprojecteerdMaaiveld = 0;
    std::int32_t m_AbsoluteOnderdiepte = 0;
    std::int32_t m_ZichtbareOnderdiepte = 0;
    kzlClass_Datadefinitie* m_pDatadefinitie = nullptr;
    std::vector<std::string> m_KolomGroepRegels;
    kzlClass_ObjectLijst<kzlClass_KolomData> m_KolomData{this, kzlClass_KolomData::elementType};
};

// The locations of a location map, or those attached to a profile location.
using kzlClass_LocatieLijst = kzlClass_ObjectLijst<kzlClass_Locatie>;
