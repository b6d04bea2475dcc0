#include "delvo3/ui/typed_characters.h"

#include "delvo3/app/unstorable_characters.h"
#include "delvo3/model/program_title.h"

#include <QString>

namespace delvo3 {

bool IsBewaarbaarGetypt(const QString& getypt, platform::MessageSink& meldingen) {
    const std::string melding = OnbewaarbareTekensMelding("De tekst", getypt.toStdString());
    if (melding.empty()) {
        return true;
    }
    meldingen.show(melding + "\nPas de tekst aan; er is niets bewaard.", std::string(ProgramTitle),
                   platform::Buttons::Ok, platform::Icon::Warning);
    return false;
}

} // namespace delvo3
