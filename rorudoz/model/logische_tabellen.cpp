/*
 * Creates one record object for each kind of legend table and hands them out by number. The
 * constructor fills the array through CreateTables, giving all objects the same borrowed database
 * pointer. GetTable returns raw pointers that the collection keeps owning, so they are valid no
 * longer than the collection.
 */
#include "rorudoz/model/logische_tabellen.h"

#include "rorudoz/model/criterium_eenheid_tabel.h"
#include "rorudoz/model/criterium_tabel.h"
#include "rorudoz/model/data_criterium_eenheid_tabel.h"
#include "rorudoz/model/data_object_tabel.h"
#include "rorudoz/model/data_template_tabel.h"
#include "rorudoz/model/datadefinitie_tabel.h"
#include "rorudoz/model/datainterpretatie_tabel.h"
#include "rorudoz/model/datarepresentatie_tabel.h"
#include "rorudoz/model/ref_type_tabel.h"
#include "rorudoz/model/rorudoz_datadefinitie_tabel.h"
#include "rorudoz/model/rorudoz_eenheid_weergave_tabel.h"
#include "rorudoz/model/rorudoz_tabel.h"
#include "rorudoz/model/waardenlijst_tabel.h"
#include "rorudoz/model/weergavepatroon_tabel.h"
#include "talvenor/shell/programma_database.h"

// The check covers a null manager as well as a database without a sink; in both cases the caller
// just gets null.
kzlClass_LogischeTabel* kzlClass_LogischeTabellenBase::GetTable(unsigned) {
    if (platform::MessageSink* sink = manager_ ? manager_->GetMessageSink() : nullptr)
        sink->show("PUUR VIRUTELE FUNCTIE AANGEROEPEN!", "rorudoz", platform::Buttons::Ok,
                   platform::Icon::None);
    return nullptr;
}

kzlClass_LogischeTabellen::kzlClass_LogischeTabellen(kzlClass_ProgrammaDatabase* manager)
    : kzlClass_LogischeTabellenBase(manager) {
    // Virtual dispatch in a constructor goes no further than the class being built, and the
    // qualified name makes that plain. An override in a derived class would not run here.
    kzlClass_LogischeTabellen::CreateTables();
}

void kzlClass_LogischeTabellen::CreateTables() {
    // The enumerator picks the slot, so the order of these lines is free. A new kind needs an
    // enumerator, a higher logischeTabelKinds and a line here, or GetTable gives null for it. A
    // repeated call replaces the objects and ends the pointers handed out before.
    tables_[LT_CRITERIUM] = std::make_unique<kzlClass_CriteriumTabel>(manager_);
    tables_[LT_DATA_OBJECT] = std::make_unique<kzlClass_DataObjectTabel>(manager_);
    tables_[LT_DATADEFINITIE] = std::make_unique<kzlClass_DatadefinitieTabel>(manager_);
    tables_[LT_DATAINTERPRETATIE] = std::make_unique<kzlClass_DatainterpretatieTabel>(manager_);
    tables_[LT_DATAREPRESENTATIE] = std::make_unique<kzlClass_DatarepresentatieTabel>(manager_);
    tables_[LT_DATA_TEMPLATE] = std::make_unique<kzlClass_DataTemplateTabel>(manager_);
    tables_[LT_CRITERIUMEENHEID] = std::make_unique<kzlClass_CriteriumEenheidTabel>(manager_);
    tables_[LT_DATA_CRITERIUMEENHEID] =
        std::make_unique<kzlClass_DataCriteriumEenheidTabel>(manager_);
    tables_[LT_RORUDOZ_DATADEFINITIE] =
        std::make_unique<kzlClass_RorudozDatadefinitieTabel>(manager_);
    tables_[LT_RORUDOZ_EENHEID_WEERGAVE] =
        std::make_unique<kzlClass_RorudozEenheidWeergaveTabel>(manager_);
    tables_[LT_RORUDOZ] = std::make_unique<kzlClass_RorudozTabel>(manager_);
    tables_[LT_REF_TYPE] = std::make_unique<kzlClass_RefTypeTabel>(manager_);
    tables_[LT_WEERGAVEPATROON] = std::make_unique<kzlClass_WeergavepatroonTabel>(manager_);
    tables_[LT_WAARDENLIJST] = std::make_unique<kzlClass_WaardenlijstTabel>(manager_);
}

kzlClass_LogischeTabel* kzlClass_LogischeTabellen::GetTable(unsigned kind) {
    // Kind 13 is the last slot. The parameter is unsigned, so a -1 passed in becomes a large
    // number and gives null too.
    return kind < logischeTabelKinds ? tables_[kind].get() : nullptr;
}
