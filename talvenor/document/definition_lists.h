#pragma once

#include "framework/display_pattern.h"
#include "framework/object_list.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/criterium.h"
#include "talvenor/document/data_type.h"
#include "talvenor/document/gridlijn_weergave.h"
#include "talvenor/document/hoogte_grid.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/profiel_locatie.h"

class kzlClass_LocatieRecord;

// Typed lists of the profile document model: each owns its elements or not
// as its holder says, and makes them on reading through its factory owner
// with its element type.

// The profile's grid lines.
using kzlClass_GridlijnWeergaveLijst = kzlClass_ObjectLijst<kzlClass_GridlijnWeergave>;
// The profile's location records.
using kzlClass_LocatieRecordLijst = kzlClass_ObjectLijst<kzlClass_LocatieRecord>;
// The profile line's points.
using kzlClass_ProfielLocatieLijst = kzlClass_ObjectLijst<kzlClass_ProfielLocatie>;
// The registry's display patterns and height grids; the registry is never
// written, so their element types only matter to the factory.
using kzlClass_WeergavePatroonLijst = kzlClass_ObjectLijst<kzlClass_WeergavePatroon>;
using kzlClass_HoogteGridLijst = kzlClass_ObjectLijst<kzlClass_HoogteGrid>;
// The registry's data types and criteria, never written either.
using kzlClass_DataTypeLijst = kzlClass_ObjectLijst<kzlClass_DataType>;
using kzlClass_CriteriumLijst = kzlClass_ObjectLijst<kzlClass_Criterium>;
// The registry's column displays, one per registered column component.
using kzlClass_KolomWeergaveLijst = kzlClass_ObjectLijst<kzlClass_KolomWeergave>;
// The registry's report templates.
using kzlClass_BoorstaatTemplateLijst = kzlClass_ObjectLijst<kzlClass_BoorstaatTemplate>;

// The element type of the registry's display patterns.
constexpr long weergavePatroonElementType = 80;
// The element type of the registry's report templates.
constexpr long boorstaatTemplateElementType = 265;
