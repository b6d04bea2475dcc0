/*
 * Works out which entries a display list holds and which its data definition could still add, and
 * writes the user's choice back. Vul turns both into rows, the buttons shift rows within or
 * between the two row lists, and OnOK rebuilds the display list from the shown rows. Until OnOK
 * the display list is merely read. SetData has to come before Vul, and the definition and list it
 * is given stay owned by the caller and must outlive their use here.
 */
#include "talvenor/dialogs/report/weergave_lijst_pagina.h"

#include <algorithm>
#include <map>
#include <memory>

#include "framework/helpers/text_helpers.h"
#include "talvenor/dialogs/report/rij_verplaatsing.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datarepresentatie.h"

namespace {

// Runs parallel to eenheden: the same index gives the multiplier and its unit, so 0.1 goes with
// dm. Extend both together, along with the array gebruikt in Vul.
constexpr std::array<double, 3> multipliers = {1.0, 0.1, 0.01};
constexpr std::array<const char*, 3> eenheden = {"cm", "dm", "m"};

// Compares exactly, without a tolerance: 0.1 gives 1, while 0.5 or a value that is slightly off
// gives -1.
int EenheidIndex(double mul) {
    for (std::size_t i = 0; i < multipliers.size(); ++i)
        if (multipliers[i] == mul)
            return static_cast<int>(i);
    return -1;
}

// An unknown multiplier leaves the unit blank, "Diepte (in )", where Achtervoegsel drops the whole
// suffix.
std::string DiepteTekst(double mul) {
    const int index = EenheidIndex(mul);
    return std::string("Diepte (in ") + (index >= 0 ? eenheden[std::size_t(index)] : "") + ")";
}

std::string Achtervoegsel(double mul) {
    const int index = EenheidIndex(mul);
    return index >= 0 ? std::string(" (in ") + eenheden[std::size_t(index)] + ")" : "";
}

// Gives the part before the colon in capitals, so "kolomkop:LBS" yields "KOLOMKOP" and compares
// equal to KopVoorvoegsel.
std::string Voorvoegsel(const std::string& naam) {
    std::string tekst = naam;
    return ToUpper(TrimStr(sGetPartBefore(tekst, ":")));
}

// The prefix of a heading's data objects; a template's heading list names them
// without it.
std::string KopVoorvoegsel(int soort) {
    // Layer and point lists get an empty prefix, which Vul matches with data objects that have
    // none.
    return soort == WeergaveLijstPagina::kolomkop        ? "KOLOMKOP"
           : soort == WeergaveLijstPagina::kolomgroepkop ? "KOLOMGROEP"
                                                         : "";
}

void Sorteer(std::vector<WeergaveLijstPagina::Rij>& rijen) {
    // Ignores case and looks at the first text alone; rows with equal texts keep the order in
    // which they were added.
    std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) {
        return ToUpper(a.teksten[0]) < ToUpper(b.teksten[0]);
    });
}

} // namespace

void WeergaveLijstPagina::SetData(const kzlClass_Datadefinitie* definitie,
                                  kzlClass_BoorstaatItemLijst* lijst, int soort) {
    // The rows still describe the previous list until Vul is called.
    m_pDefinitie = definitie;
    m_pLijst = lijst;
    m_Soort = soort;
}

bool WeergaveLijstPagina::HeeftEenheid(const std::string& naam) const {
    // A unit is recorded as a companion object: DIKTE has one when DIKTE#UOM exists. Needs a
    // definition that is not null.
    return m_pDefinitie->ZoekDataObject(naam + "#UOM") != nullptr;
}

std::string WeergaveLijstPagina::TemplateNaam(const std::string& naam) const {
    const std::string voorvoegsel = KopVoorvoegsel(m_Soort);
    // Strips just the prefix of this page's own kind: on a column-heading page "kolomkop:LBS"
    // becomes "LBS", while a KOLOMGROEP name stays whole. A bare "LBS" comes back unchanged, so
    // both spellings can be compared after this call.
    const std::size_t dubbelepunt = naam.find(':');
    if (voorvoegsel.empty() || dubbelepunt == std::string::npos || Voorvoegsel(naam) != voorvoegsel)
        return naam;
    return TrimStr(naam.substr(dubbelepunt + 1));
}

const kzlClass_DataObject* WeergaveLijstPagina::DataObjectVan(const std::string& naam) const {
    if (const kzlClass_DataObject* object = m_pDefinitie->ZoekDataObject(naam))
        return object;
    const std::string voorvoegsel = KopVoorvoegsel(m_Soort);
    if (voorvoegsel.empty())
        return nullptr;
    // The name was not found as it stands, so it may lack its prefix. Both sides go through
    // TemplateNaam, which lets "LBS" find "kolomkop:LBS".
    for (const kzlClass_DataObject* object : m_pDefinitie->GetDataObjecten())
        if (Voorvoegsel(object->GetNaam()) == voorvoegsel &&
            KeyText(TemplateNaam(object->GetNaam())) == KeyText(TemplateNaam(naam)))
            return object;
    return nullptr;
}

void WeergaveLijstPagina::Vul() {
    // Cleared before the null check, so that a page without data shows no rows of an earlier one.
    m_NietWeergeven.clear();
    m_Weergeven.clear();
    if (!m_pDefinitie || !m_pLijst)
        return;

    // A depth with an unknown multiplier such as 0.5 blocks none of the three offers.
    const auto diepteIn = [this](double mul) {
        for (const kzlClass_BoorstaatItem* item : *m_pLijst)
            if (const auto* diepte = dynamic_cast<const kzlClass_BoorstaatDiepte*>(item))
                if (diepte->GetMul() == mul)
                    return true;
        return false;
    };
    if (m_Soort == laag && m_pDefinitie->GetOrientatie() != 3) {
        for (double mul : multipliers)
            if (!diepteIn(mul))
                m_NietWeergeven.push_back(
                    {beeldDiepte, {DiepteTekst(mul), DiepteTekst(mul), ""}, false, "", mul});
    }

    for (const kzlClass_Datarepresentatie* representatie : m_pDefinitie->GetDataRepresentaties()) {
        // Descriptions are offered on every kind of page, unless the list has one whose text
        // equals the name under KeyText.
        const bool getoond =
            std::any_of(m_pLijst->begin(), m_pLijst->end(), [&](const kzlClass_BoorstaatItem* i) {
                const auto* omschrijving = dynamic_cast<const kzlClass_BoorstaatOmschrijving*>(i);
                return omschrijving &&
                       KeyText(omschrijving->GetTekst()) == KeyText(representatie->GetNaam());
            });
        if (!getoond)
            m_NietWeergeven.push_back({beeldOmschrijving,
                                       {representatie->GetNaam(), representatie->GetNaam(),
                                        representatie->GetOmschrijving()},
                                       false,
                                       representatie->GetNaam(),
                                       std::nullopt});
    }

    for (const kzlClass_DataObject* object : m_pDefinitie->GetDataObjecten()) {
        const std::string objectNaam = object->GetNaam();
        // These companions describe another data object and are not offered themselves.
        if (objectNaam.find("#UOM") != std::string::npos ||
            objectNaam.find("#EXP") != std::string::npos)
            continue;
        // Asked with the full name, since the companion carries the prefix too; the row gets the
        // shorter template name.
        const bool eenheid = HeeftEenheid(objectNaam);
        const std::string naam = TemplateNaam(objectNaam);
        bool getoond = false;
        // Marks the units already in the list: DIKTE in m gives false, false, true, which leaves
        // cm and dm to offer.
        std::array<bool, 3> gebruikt{};
        for (const kzlClass_BoorstaatItem* item : *m_pLijst) {
            const auto* entry = dynamic_cast<const kzlClass_BoorstaatObject*>(item);
            if (!entry || KeyText(TemplateNaam(entry->GetNaam())) != KeyText(naam))
                continue;
            getoond = true;
            // The index is tested before it is used, as -1 would fall outside the array. An entry
            // without a known unit does count as shown, but takes no unit away.
            if (const int index = entry->HasMul() ? EenheidIndex(entry->GetMul()) : -1; index >= 0)
                gebruikt[std::size_t(index)] = true;
        }
        // Without a unit there is one possible entry, so being shown once is enough to drop the
        // offer.
        if (getoond && !eenheid)
            continue;
        if (Voorvoegsel(objectNaam) != KopVoorvoegsel(m_Soort))
            continue;
        if (!eenheid) {
            m_NietWeergeven.push_back(
                {beeldObject, {naam, naam, object->GetOmschrijving()}, false, naam, std::nullopt});
            continue;
        }
        for (std::size_t i = 0; i < multipliers.size(); ++i) {
            if (gebruikt[i])
                continue;
            const std::string tekst = naam + Achtervoegsel(multipliers[i]);
            m_NietWeergeven.push_back({beeldObject,
                                       {tekst, tekst, object->GetOmschrijving()},
                                       false,
                                       naam,
                                       multipliers[i]});
        }
    }
    // Sorts the offers alone; the shown rows below keep the order of the list, because that is the
    // print order.
    Sorteer(m_NietWeergeven);

    for (const kzlClass_BoorstaatItem* item : *m_pLijst) {
        if (const auto* object = dynamic_cast<const kzlClass_BoorstaatObject*>(item)) {
            std::string tekst = object->GetNaam();
            const kzlClass_DataObject* dataObject = DataObjectVan(object->GetNaam());
            // The suffix needs a data object with a unit. The row keeps the multiplier even when
            // its text leaves it out.
            if (object->HasMul() && dataObject && HeeftEenheid(dataObject->GetNaam()))
                tekst += Achtervoegsel(object->GetMul());
            m_Weergeven.push_back(
                {beeldObject,
                 {tekst, tekst, dataObject ? dataObject->GetOmschrijving() : ""},
                 false,
                 object->GetNaam(),
                 object->HasMul() ? std::optional(object->GetMul()) : std::nullopt,
                 item});
        } else if (const auto* omschrijving =
                       dynamic_cast<const kzlClass_BoorstaatOmschrijving*>(item)) {
            const kzlClass_Datarepresentatie* representatie =
                m_pDefinitie->ZoekDataRepresentatie(omschrijving->GetTekst());
            m_Weergeven.push_back({beeldOmschrijving,
                                   {omschrijving->GetTekst(), omschrijving->GetTekst(),
                                    representatie ? representatie->GetOmschrijving() : ""},
                                   false,
                                   omschrijving->GetTekst(),
                                   std::nullopt,
                                   item});
        } else if (const auto* diepte = dynamic_cast<const kzlClass_BoorstaatDiepte*>(item)) {
            const std::string tekst = DiepteTekst(diepte->GetMul());
            m_Weergeven.push_back(
                {beeldDiepte, {tekst, tekst, ""}, false, "", diepte->GetMul(), item});
        }
    }
}

void WeergaveLijstPagina::Toevoegen() {
    // Appends the selected rows at the end, unlike Verwijderen, which has them sorted in.
    rij_verplaatsing::VerplaatsGeselecteerd(m_NietWeergeven, m_Weergeven, false);
    m_bGewijzigd = true;
}

void WeergaveLijstPagina::Verwijderen() {
    rij_verplaatsing::VerplaatsGeselecteerd(m_Weergeven, m_NietWeergeven, true);
    m_bGewijzigd = true;
}

void WeergaveLijstPagina::Omhoog() {
    rij_verplaatsing::SchuifOmhoog(m_Weergeven);
    m_bGewijzigd = true;
}

void WeergaveLijstPagina::Omlaag() {
    rij_verplaatsing::SchuifOmlaag(m_Weergeven);
    m_bGewijzigd = true;
}

void WeergaveLijstPagina::OnOK() {
    // Returning here leaves the list and its entries untouched.
    if (!m_bGewijzigd || !m_pLijst || !m_pDefinitie)
        return;
    // Takes ownership of all entries first, so that the list can be refilled in row order. Entries
    // that no row claims are destroyed when this map goes out of scope.
    std::map<const kzlClass_BoorstaatItem*, std::unique_ptr<kzlClass_BoorstaatItem>> oud;
    while (m_pLijst->GetCount() > 0) {
        const kzlClass_BoorstaatItem* item = m_pLijst->GetAt(0);
        oud[item] = m_pLijst->Release(item);
    }
    for (const Rij& rij : m_Weergeven) {
        // A row that came from the list gets its own entry back, including values the row does not
        // show. Erasing the emptied slot makes sure an entry is placed once.
        if (const auto gevonden = oud.find(rij.item); rij.item && gevonden != oud.end()) {
            m_pLijst->Add(std::move(gevonden->second));
            oud.erase(gevonden);
            continue;
        }
        if (rij.beeld == beeldDiepte) {
            auto diepte = std::make_unique<kzlClass_BoorstaatDiepte>();
            diepte->SetMul(rij.mul.value_or(1.0));
            m_pLijst->Add(std::move(diepte));
        } else if (rij.beeld == beeldOmschrijving) {
            auto omschrijving = std::make_unique<kzlClass_BoorstaatOmschrijving>();
            omschrijving->SetTekst(rij.naam);
            m_pLijst->Add(std::move(omschrijving));
        } else if (rij.beeld == beeldObject) {
            auto object = std::make_unique<kzlClass_BoorstaatObject>();
            object->SetNaam(rij.naam);
            // Without a multiplier SetMul is not called, so that the new entry keeps reporting
            // that it has none.
            if (rij.mul)
                object->SetMul(*rij.mul);
            m_pLijst->Add(std::move(object));
        }
    }
}
