/*
 * Takes one sounding from a chosen input to a filled map in two steps. KiesInvoer obtains a login
 * and the sounding's identifier, from the start text or from dialogs, and leaves both in the
 * Context; Lees later opens its own connection with that login and hands the identifier to a
 * TarvikSonderingLezer. Besides the Context, the record carries the profile name and the status.
 * An unknown sounding passes the first step and is reported in the second.
 */
#include "plugins/templates/tarvik-soundings/tarvik_sondering_template.h"

#include "plugins/templates/tarvik-common/tarvik_query.h"
#include "plugins/templates/tarvik-soundings/tarvik_sondering_lezer.h"
#include "velto/ext_set_manager.h"

namespace tarvik_sondering {

namespace {

constexpr const char* sonderingNodig = "Een stille start heeft een sondering nodig: "
                                       "gebruiker,wachtwoord,gegevensbron,sonderingnummer";

TemplateKenmerken Kenmerken() {
    TemplateKenmerken kenmerken;
    kenmerken.naam = TalvenorTemplate::naam;
    kenmerken.uitleg = {"Dit component verzorgt het inlezen van een enkele sondering. ",
                        "Keuze tussen de import-omgeving (standaard) en de normale omgeving. ",
                        "De gegevens worden uit een Tarvik 1.1 database ingelezen."};
    kenmerken.geheugenFout = "Geheugenfout in de Tarvik Sondering talvenor template";
    kenmerken.kanToevoegen = false;
    return kenmerken;
}

// The profile name and identifier of the sounding a start text names: by
// its number in the normal environment, else by its import identifier.
void ZoekSondering(kzlClass_SetManager& verbinding, const std::string& tekst, Context& context,
                   std::string& profielNaam) {
    // The text itself is the identifier until a query finds a record, so an unknown 9999 still
    // reaches the reader, whose message can then name it.
    context.id = tekst;
    profielNaam.clear();
    {
        // The block ends this query before the next one uses the same connection.
        TarvikQuery normaal(verbinding,
                            "SELECT cpt_id, cpt_nr FROM cpt_cone_pentr_tst WHERE cpt_nr = " +
                                TarvikLiteral(tekst),
                            TarvikQuery::Soort::easy);
        if (!normaal.Eind()) {
            context.id = normaal.Tekst("cpt_id");
            profielNaam = normaal.Tekst("cpt_nr");
            return;
        }
    }
    // A text that is no key skips the import table and keeps the empty profile name.
    if (!IsSleutel(tekst))
        return;
    TarvikQuery import(verbinding,
                       "SELECT cpt_imp_id, cpt_nr, x_crd, y_crd, map_sheet_area_cd FROM "
                       "cpt_cone_pentr_tst_imp WHERE cpt_imp_id = " +
                           TarvikLiteral(tekst),
                       TarvikQuery::Soort::easy);
    if (import.Eind())
        return;
    profielNaam = import.Tekst("cpt_nr");
    // An import record without a number is named after its place: sheet 32A, x 157000.5 and y
    // 465000 give 32A-157000.5-465000.
    if (profielNaam.empty())
        profielNaam = import.Tekst("map_sheet_area_cd") + "-" + import.Tekst("x_crd") + "-" +
                      import.Tekst("y_crd");
}

} // namespace

std::optional<std::string> VersieWeigering(const std::string& versie) {
    return TarvikVersieWeigering(versie, "Tarvik Sonderingen Inleescomponent");
}

TalvenorTemplate::TalvenorTemplate(std::unique_ptr<TarvikUserInterface> ui)
    : TarvikTemplateShell(Kenmerken(), std::move(ui)) {}

std::unique_ptr<ImportContext> TalvenorTemplate::MaakContext() const {
    return std::make_unique<Context>();
}

void TalvenorTemplate::KiesInvoer(TemplateInitObj& record, ImportContext& basis) {
    auto& context = static_cast<Context&>(basis);
    const std::string& invoer = record.inputText;
    std::optional<std::string> sondering;
    if (!invoer.empty())
        sondering = LoginUitStartTekst(invoer, context.login);
    // Either refusal cancels before a connection is opened.
    if (!VraagLoginAlsNodig(context.login) ||
        !KeuzeMogelijk(sondering.has_value(), sonderingNodig)) {
        record.status = template_status::cancelled;
        return;
    }
    const std::unique_ptr<kzlClass_ExtSetManager> verbinding = Verbind(context.login);
    if (!verbinding) {
        record.status = template_status::cancelled;
        return;
    }
    // Status ok means here that a sounding was named, not that it was found.
    if (sondering) {
        ZoekSondering(*verbinding, *sondering, context, record.profileName);
        record.status = template_status::ok;
        return;
    }
    // An identifier from an earlier choice must not survive a cancelled dialog.
    context.id.clear();
    const std::optional<TarvikSonderingKeuze> keuze = TarvikUi().chooseSounding(*verbinding);
    if (!keuze) {
        record.status = template_status::cancelled;
        return;
    }
    context.id = keuze->sleutel;
    record.profileName = keuze->nummer;
    record.status = template_status::ok;
}

void TalvenorTemplate::Lees(TemplateInitObj& record, ImportContext* basis,
                            kzlClass_LocatieKaart* kaart) {
    auto* context = static_cast<Context*>(basis);
    // The cast keeps a null pointer null, so the test may follow it.
    if (!context) {
        record.status = ReadingFrame::statusNietGestart;
        return;
    }
    if (VraagOmLogin()) {
        setObj(talvenor_template::set_tag::noLogin, nullptr);
        // After a cancelled dialog the context keeps its login and the reading goes on with that
        // one.
        if (const std::optional<TarvikLogin> login = TarvikUi().login(TarvikLogin{}))
            context->login = *login;
    }
    // The connection made in KiesInvoer was closed when that method returned.
    const std::unique_ptr<kzlClass_ExtSetManager> verbinding = Verbind(context->login);
    if (!verbinding) {
        record.status = template_status::cancelled;
        return;
    }
    // The reader and the frame depend on the connection; declared after it, they are destroyed
    // before it.
    TarvikSonderingLezer lezer(*verbinding, context->id);
    ReadingFrame kader(kaart, Datadefinities(), lezer);
    record.status = TarvikUi().runReading(kader);
}

} // namespace tarvik_sondering
