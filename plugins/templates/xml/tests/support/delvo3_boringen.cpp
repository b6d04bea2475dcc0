/*
 * Builds one borehole in Delvo3's own data model and has it saved as XML, so that the reader can
 * be tested on a file from the real writer. SchrijfDelvo3Boring loads the description method,
 * saves a new file from the template, adds the borehole and then fills it through Invoer. Invoer
 * makes groups, columns and layers and reports the new columns and layers to the file, parents
 * before children. Messages are collected in a sink and returned as the reason of a failure.
 */
#include "plugins/templates/xml/tests/support/delvo3_boringen.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/xml_file.h"

#include "platform/recording_message_sink.h"

#include <initializer_list>
#include <utility>

using namespace delvo3;

namespace {

using Lagen = std::initializer_list<std::pair<const char*, const char*>>;

// One line for each box, and an empty text when there were none.
std::string Meldingen(const platform::RecordingMessageSink& meldingen) {
    std::string tekst;
    for (const auto& box : meldingen.boxes())
        tekst += box.text + "\n";
    return tekst;
}

// Adds records to one borehole of the file as the main window does: each
// record first, then its event, which gives it its node in the document.
class Invoer {
public:
    Invoer(cXMLBestand& bestand, cBoring& boring) : m_Bestand(bestand), m_Boring(boring) {}

    cKolomGroep& Groep(const std::string& naam, const std::string& kop = "") {
        cKolomGroep* groep = m_Boring.FindKolomGroep(naam);
        if (!groep) {
            // The definition is looked up in the method by the same name and later decides, in
            // Kolom, whether the group repeats.
            groep = new cKolomGroep(naam, m_Boring.GetBeschrijvingsMethode()->FindKolomGroep(naam),
                                    &m_Boring);
            m_Boring.AddKolomGroep(groep);
        }
        // Also set on a group that was already there, so asking for it again without a heading
        // empties the heading.
        groep->m_sKopGegevens = kop;
        return *groep;
    }

    // The group's column of that key, made when the group repeats; a fixed
    // group has its single column already.
    cKolom& Kolom(cKolomGroep& groep, const std::string& sleutel, const std::string& kop) {
        // With a fixed group that has its column, the given key is not used and no event is sent.
        cKolom* kolom = groep.GetDefinitie()->m_bRepeterend ? nullptr : groep.GetKolom(1);
        if (!kolom) {
            kolom = new cKolom(sleutel, groep.GetDefinitie()->GetKolomKenmerken(), &groep);
            groep.AddKolom(kolom);
            Gebeurtenis(groep.GetSleutel() + "," + sleutel);
        }
        kolom->m_sKopGegevens = kop;
        return *kolom;
    }

    void VoegLagenToe(cKolom& kolom, Lagen lagen) {
        for (const auto& [sleutel, kop] : lagen) {
            auto* laag = new cLaag(sleutel, kolom.GetDefinitie()->GetLaagKenmerken(), &kolom);
            // A layer has its heading before its event, whereas Kolom sets a column's heading
            // after it.
            laag->SetKopGegevens(kop);
            kolom.AddLaag(laag);
            // The keys from group to layer, joined by commas; Gebeurtenis puts the borehole's key
            // in front.
            Gebeurtenis(kolom.GetKolomGroep()->GetSleutel() + "," + kolom.GetSleutel() + "," +
                        sleutel);
        }
    }

private:
    void Gebeurtenis(const std::string& sleutel) {
        m_Bestand.ChangeEvent(kRecordToegevoegd, m_Boring.GetSleutel() + "," + sleutel, "");
    }

    cXMLBestand& m_Bestand;
    cBoring& m_Boring;
};

} // namespace

std::string SchrijfDelvo3Boring(const std::string& bestand, const std::string& methodePad,
                                const std::string& sjabloon) {
    // Answers the boxes with OK, so that nothing waits for a user.
    platform::RecordingMessageSink meldingen{platform::AnswerOk};
    cBeschrijvingsMethode methode(methodePad, meldingen);
    // Everything below takes its definitions from the method, so there is no going on without it.
    if (!methode.m_bOk)
        return "beschrijvingsmethode: " + methode.m_sFoutContext + Meldingen(meldingen);
    // A new file starts from the template, as the program makes it.
    cXMLBestand xml(bestand, &methode, sjabloon, meldingen);
    if (xml.Save() != 1)
        return Meldingen(meldingen);

    // The single quotes are part of the key, and the event must carry exactly the same text.
    const std::string sleutel = "'B38E0123'";
    auto* boring = new cBoring(sleutel, &methode);
    // The text is Latin-1, with E9 for the accented e. Values that contain a blank stand between
    // single quotes.
    boring->m_sKopGegevens = "  XCO=155000.25  YCO=463000  MA=1.25  OD=3.5  "
                             "BM='Ren\xE9 Visser'  BMT=EDEL";
    xml.AddBoring(boring);
    xml.ChangeEvent(kRecordToegevoegd, sleutel, "");

    Invoer invoer(xml, *boring);
    cKolom& veld = invoer.Kolom(invoer.Groep("Lithologie"), "VELD", "  BSR='Ren\xE9 Visser'");
    // The key of a layer is its base depth in metres, so the last layer, 3.5, ends at the
    // borehole's OD. A repeated BIJM gives one layer several admixtures.
    invoer.VoegLagenToe(veld,
                        {{"0.8", "  GS=Z  ZM=ZMF  BIJM=[ SRT=HUMUS MATE=ZW ] BIJM=[ SRT=KLEI ]"},
                         {"3.5", "  GS=V  OPM='veraard'"}});

    cKolomGroep& strat = invoer.Groep("Lithostratigrafie", "  INTP='P. Jansen'");
    invoer.VoegLagenToe(invoer.Kolom(strat, "", ""), {{"1", "  FORM=BX"}, {"3.5", "  FORM=KR"}});

    cKolomGroep& filters = invoer.Groep("Filters", "  PBT=PVC");
    // The keys 1 and 2 give two columns in the same group, one for each filter, under the shared
    // PBT heading.
    invoer.VoegLagenToe(invoer.Kolom(filters, "1", "  BPB=1.9"),
                        {{"2", "  CMP=STB"}, {"3", "  CMP=FLT"}});
    invoer.VoegLagenToe(invoer.Kolom(filters, "2", "  BPB=1.5"),
                        {{"4", "  CMP=STB"}, {"5", "  CMP=FLT"}});

    invoer.VoegLagenToe(
        invoer.Kolom(invoer.Groep("Monsters"), "", ""),
        {{"0.5", "  MBD=0.3  MNR='M1-1'  MTP=GER"}, {"1.5", "  MBD=1.2  MNR='M1-2'  MTP=ONG"}});

    // A message counts as a failure even when the file was saved.
    if (xml.Save() != 1 || !meldingen.boxes().empty())
        return Meldingen(meldingen);
    return {};
}
