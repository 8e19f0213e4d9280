#pragma once
// The field lists of every record the load pass fills: VisitFields(record, v) calls
// v(name, field) once for each field, in declaration order, under the field's name (nested
// sections as "Section.Field", array elements under their column names). One header per
// record family under data/fields/.
#include "data/fields/CodeRecordFields.h"
#include "data/fields/IkkatuFields.h"
#include "data/fields/KanyosakiFields.h"
#include "data/fields/ShougakuSisanFields.h"
#include "data/fields/SisanFields.h"
#include "data/fields/TiikiFields.h"
