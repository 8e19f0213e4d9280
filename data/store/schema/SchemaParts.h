#pragma once
#include <vector>

#include "data/store/Schema.h"

// The table groups that DataSetSchema joins, one source file each.

// JvKanyosaki and the six print-settings tables read with it.
std::vector<TableDef> ClientSettingsTables();
// JvHoujinzei, the schedule settings.
TableDef ScheduleSettingsTable();
// JvHonsiten, JvBumon, JvGensonGroup and JvSisanSyurui.
std::vector<TableDef> CodeMasterTables();
// JvTiiki with the powers of attorney, JvZeimuShousho and JvZeimuShoushoN.
std::vector<TableDef> RegionTables();
// The statement tables JvZeiHou33211 ... JvZeiHou33224, then the same with the suffix N.
std::vector<TableDef> StatementTables();
// JvSisan.
TableDef FixedAssetTable();
// JvShougakuSisan, JvIkkatuMeisai and JvIkkatuGoukei.
std::vector<TableDef> OtherAssetTables();
