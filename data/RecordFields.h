#pragma once
// The field lists of every record the load pass fills: VisitFields(record, v) calls
// v(name, field) once for each field, in declaration order, under the field's name (nested
// sections as "Section.Field", array elements under their column names). One header per
// record family, beside the record it lists.
#include "data/assets/IkkatuFields.h"
#include "data/assets/ShougakuSisanFields.h"
#include "data/assets/SisanFields.h"
#include "data/client/KanyosakiFields.h"
#include "data/codes/CodeRecordFields.h"
#include "data/regions/TiikiFields.h"
