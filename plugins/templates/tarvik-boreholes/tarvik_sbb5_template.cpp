/*
 * Lets a start text or the user pick a set of the database and then reads that set into a location
 * map. KiesInvoer comes first and leaves the login, the set numbers and the set's name in the
 * Context; Lees takes the login and numbers from there, opens a connection of its own and has a
 * ReadingFrame run a TarvikSetLezer. Both report their outcome through the record's status, where
 * a refused login or a failed connection counts as cancelled.
 */
#include "plugins/templates/tarvik-boreholes/tarvik_sbb5_template.h"

#include <algorithm>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "plugins/templates/tarvik-boreholes/tarvik_set_lezer.h"
#include "plugins/templates/tarvik-common/tarvik_query.h"
#include "velto/ext_set_manager.h"

namespace tarvik_sbb5 {

namespace {

constexpr const char* setNummerNodig = "Een stille start heeft een setnummer nodig: "
                                       "gebruiker,wachtwoord,gegevensbron,setnummer";

TemplateKenmerken Kenmerken() {
    TemplateKenmerken kenmerken;
    kenmerken.naam = TalvenorTemplate::naam;
    kenmerken.streepjes = 74;
    kenmerken.uitleg = {
        "Dit component verzorgt de communicatie van Talvenor met een Tarvik_V1 database. ",
        "Deze database bevat boring- en sonderinggegevens. De template maakt gebruik ",
        "van de section_set structuur om profiellijn definities in te lezen of van de ",
        "select_set structuur om een set met locaties in te lezen/toe te voegen. Per",
        "boring-object worden de volgende kolomen aangemaakt: lithologie, lithostratigrafie",
        "en lithostratigrafie 1975.",
        "Per sondering-object wordt één kolom aangemaakt. De lithologie kolommen worden ",
        "volgens de \"SBB5 LITHOLOGIE\" datadefinitie gecodeerd. De lithostratigafie",
        "kolommen worden volgens de \"SBB5 LITHOSTRATIGRAFIE\" datadefinitie gecodeerd.",
        "De sonderingen worden volgens de \"SDS 3.2 SONDERING\" datadefinitie gecodeerd."};
    kenmerken.geheugenFout = "Geheugenfout in de Tarvik Sbb5 talvenor template";
    kenmerken.locatieKolomBreedte = 600;
    kenmerken.binnenMarges = {2500, 2500, 1000, 1000};
    kenmerken.beheertLocatieKaart = true;
    kenmerken.kanToevoegen = true;
    return kenmerken;
}

// Digits only (blanks around them aside), no more than a set number holds.
bool IsSetNummer(const std::string& tekst) {
    // Text of nothing but blanks is refused here, so the digits tested below are at least one
    // character.
    const std::size_t begin = tekst.find_first_not_of(' ');
    if (begin == std::string::npos)
        return false;
    // For " 12 " the first non-blank is at 1 and the last at 2, so the length is 2 + 1 - 1 = 2 and
    // "12" is left.
    const std::string cijfers = tekst.substr(begin, tekst.find_last_not_of(' ') + 1 - begin);
    // Nine digits reach 999999999, which fits a 32-bit integer; ten could go past 2147483647. A
    // sign or a blank between the digits fails as well.
    return cijfers.size() <= 9 &&
           std::all_of(cijfers.begin(), cijfers.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<std::string> VersieWeigering(const std::string& versie) {
    return TarvikVersieWeigering(versie, "Tarvik Sbb5 Inleescomponent");
}

TalvenorTemplate::TalvenorTemplate(std::unique_ptr<TarvikUserInterface> ui)
    : TarvikTemplateShell(Kenmerken(), std::move(ui)) {}

// KiesInvoer and Lees cast back to Context without a check, so they depend on this being the type
// made here.
std::unique_ptr<ImportContext> TalvenorTemplate::MaakContext() const {
    return std::make_unique<Context>();
}

// A set in the start text skips the set dialogue; otherwise chooseSet asks for one. Once the login
// step is passed, each cancelled exit sets both set numbers to 0, so that no earlier choice stays
// in the context.
void TalvenorTemplate::KiesInvoer(TemplateInitObj& record, ImportContext& basis) {
    auto& context = static_cast<Context&>(basis);
    const std::string& invoer = record.inputText;
    std::optional<std::string> setTekst;
    if (!invoer.empty())
        setTekst = LoginUitStartTekst(invoer, context.login);
    // Taken after the start text has had its turn at the login and before the user can change it.
    // Comparing in upper case keeps the set when only the case of the name differs.
    const std::string vorigeBron = ToUpper(context.login.dataSource);
    if (!VraagLoginAlsNodig(context.login)) {
        record.status = template_status::cancelled;
        return;
    }
    // The set of the start text belongs to the data source it named.
    if (ToUpper(context.login.dataSource) != vorigeBron)
        setTekst.reset();
    // Comes after the reset above, so a start text whose set was dropped counts as having none.
    if (!KeuzeMogelijk(setTekst.has_value(), setNummerNodig)) {
        context.sectieSet = context.selectieSet = 0;
        record.status = template_status::cancelled;
        return;
    }

    // A set that is no number names no set: it is not taken for an empty one.
    if (setTekst && !IsSetNummer(*setTekst)) {
        TarvikUi().show("De set in de starttekst (\"" + *setTekst + "\") is geen setnummer", {},
                        platform::Buttons::Ok, platform::Icon::Error);
        context.sectieSet = context.selectieSet = 0;
        record.status = template_status::cancelled;
        return;
    }
    const std::unique_ptr<kzlClass_ExtSetManager> verbinding = Verbind(context.login);
    if (!verbinding) {
        context.sectieSet = context.selectieSet = 0;
        record.status = template_status::cancelled;
        return;
    }
    if (setTekst) {
        // The number in a start text is taken as a section set; a selection set can only come from
        // the dialogue.
        context.sectieSet = StrToInt(*setTekst);
        context.selectieSet = 0;
        TarvikQuery naam(*verbinding, "SELECT section_set.set_nm FROM section_set WHERE "
                                      "section_set.section_set_id = " +
                                          IntToStr(context.sectieSet));
        context.setNaam = naam.Tekst("set_nm");
        record.profileName = context.setNaam;
        record.status = template_status::ok;
        return;
    }
    const std::optional<TarvikSetKeuze> keuze = TarvikUi().chooseSet(*verbinding);
    if (!keuze) {
        context.sectieSet = context.selectieSet = 0;
        context.setNaam.clear();
        record.status = template_status::cancelled;
        return;
    }
    context.sectieSet = keuze->sectieSet;
    context.selectieSet = keuze->selectieSet;
    context.setNaam = keuze->naam;
    record.profileName = keuze->naam;
    record.status = template_status::ok;
}

void TalvenorTemplate::Lees(TemplateInitObj& record, ImportContext* basis,
                            kzlClass_LocatieKaart* kaart) {
    auto* context = static_cast<Context*>(basis);
    if (!context) {
        record.status = ReadingFrame::statusNietGestart;
        return;
    }
    if (!ControleerLoginVoorLezen(context->login)) {
        record.status = template_status::cancelled;
        return;
    }
    if (VraagOmLogin()) {
        // Set to null before the dialogue opens, so this also holds when the user cancels it.
        setObj(talvenor_template::set_tag::noLogin, nullptr);
        // The dialogue starts from an empty login, and the one in the context is replaced only
        // when a new one is given.
        const std::optional<TarvikLogin> login = TarvikUi().login(TarvikLogin{});
        if (!login) {
            record.status = template_status::cancelled;
            return;
        }
        context->login = *login;
    }
    // The connection of KiesInvoer closed when that method returned, so the reading needs a new
    // one.
    const std::unique_ptr<kzlClass_ExtSetManager> verbinding = Verbind(context->login);
    if (!verbinding) {
        record.status = template_status::cancelled;
        return;
    }
    // A failed statement is told once, with its reason, by the reading itself.
    verbinding->SetErrorsInMessageboxes(0);
    // The frame uses the reader and the reader uses the connection; declared in this order, they
    // are destroyed in reverse.
    TarvikSetLezer lezer(*verbinding, context->sectieSet, context->selectieSet);
    ReadingFrame kader(kaart, Datadefinities(), lezer);
    record.status = TarvikUi().runReading(kader);
    // An empty reading that ended as ok is passed on as cancelled; another status is kept as it
    // is.
    if (lezer.IsLeeg() && record.status == template_status::ok)
        record.status = template_status::cancelled;
}

} // namespace tarvik_sbb5
