#pragma once

class CJVData;
class LineSink;

// Writes every record of every table of a loaded data set, one JSON object a line: the
// client settings (JvKanyosaki) and the client information (KomonsakiInfo), the offices,
// departments and impairment groups, the regions each followed by its attachments, the asset
// kinds, the lump-sum assets and their year rows (group 1, then group 2), the fixed assets
// and the small-amount assets, each in the order the table holds them.
void DumpTables(const CJVData& data, LineSink& sink);
