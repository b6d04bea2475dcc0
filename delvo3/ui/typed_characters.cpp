/*
 * Checks typed text for characters that Windows-1252 lacks, and converts it to the system's text.
 * IsBewaarbaarGetypt shows the message that OnbewaarbaarGetypt builds and takes an empty one as
 * approval.
 */
#include "delvo3/ui/typed_characters.h"

#include "delvo3/app/unstorable_characters.h"
#include "delvo3/model/program_title.h"

#include "platform/text.h"
#include "platform/ui/qt_text.h"

#include <QString>

#include <algorithm>

namespace delvo3 {

std::string OnbewaarbaarGetypt(const QString& getypt, std::string_view alGehouden) {
    std::string nieuw;
    const std::vector<char32_t> gehouden =
        platform::charactersOutsideWindows1252(platform::windows1252ToUtf8(alGehouden));
    for (const char32_t teken : platform::charactersOutsideWindows1252(getypt.toStdString())) {
        // With ł and ż typed and ł already in alGehouden, only ż is added.
        if (std::find(gehouden.begin(), gehouden.end(), teken) == gehouden.end()) {
            nieuw += platform::utf8Of(teken);
        }
    }
    return OnbewaarbareTekensMelding("De tekst", nieuw);
}

bool IsBewaarbaarGetypt(const QString& getypt, platform::MessageSink& meldingen,
                        std::string_view alGehouden) {
    const std::string melding = OnbewaarbaarGetypt(getypt, alGehouden);
    if (melding.empty()) {
        return true;
    }
    meldingen.show(melding + "\nPas de tekst aan; er is niets bewaard.", std::string(ProgramTitle),
                   platform::Buttons::Ok, platform::Icon::Warning);
    return false;
}

// Does no check of its own, so IsBewaarbaarGetypt has to pass the text first.
std::string GetypteTekst(const QString& getypt) {
    return platform::ui::fromQString(getypt);
}

} // namespace delvo3
