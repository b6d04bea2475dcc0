/*
 * Loads template XML after a trial parse, because FromXML given text that is not XML would leave
 * only empty column lists instead of a usable layout.
 */
#include "talvenor/document/boorstaat_template_lezen.h"

#include "platform/xml/document.h"
#include "talvenor/document/boorstaat_template.h"

std::string LeesBoorstaatTemplate(kzlClass_BoorstaatTemplate& templ, const std::string& naam,
                                  const std::string& xml, const FrameworkServices* services) {
    if (platform::xml::Document().loadXml(xml)) {
        templ.FromXML(xml, services);
        return {};
    }
    // A fresh template's own XML goes through the same FromXML path.
    templ.FromXML(kzlClass_BoorstaatTemplate().ToXML(), services);
    return "De rapport template '" + naam +
           "' kon niet gelezen worden; de standaard template wordt gebruikt.";
}
