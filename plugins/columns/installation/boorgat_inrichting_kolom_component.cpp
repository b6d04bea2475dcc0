/*
 * Describes the installation column to the shared column shell, with its texts, one boundary-line
 * setting that starts as FALSE and the default slot width, and sends requests for the width to the
 * display.
 */
#include "plugins/columns/installation/boorgat_inrichting_kolom_component.h"

#include "plugins/columns/common/settings_table.h"

BoorgatInrichtingKolom::BoorgatInrichtingKolom()
    : KolomComponent({
          "Boorgatinrichting kolom",
          "Boorgatinrichting kolom\n------------------\n"
          "Dit component draagt zorg voor het weergeven van de boorgat inrichting.",
          MaakInstellingenTabel({{kzlClass_BoorgatInrichtingKolomWeergave::grenslijnenInstelling,
                                  "BOOL", "FALSE", "Grenslijnen weergeven", "TRUE of FALSE"}},
                                false),
          kolom_weergave::kind::plain,
          kzlClass_BoorgatInrichtingKolomWeergave::standaardSlotBreedte,
      }) {}

void BoorgatInrichtingKolom::getObj(ContractTag tag, void* cell) {
    // The display works its width out when asked. A null cell is left alone and does not reach the
    // base class either.
    if (tag == kolom_weergave::get_tag::width) {
        if (cell)
            GetDisplay().GetObj(tag, cell);
        return;
    }
    KolomComponent::getObj(tag, cell);
}
