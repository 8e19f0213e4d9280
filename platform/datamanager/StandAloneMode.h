#pragma once

// The data manager's stand-alone mode, one switch for the process: 1 on, 0 off. The wizard
// sets it before the data selection; nothing reads it yet, since this data manager reaches
// only the local server anyway.
void TraxDTMSetStandAloneMode(int mode, int reserved);
int TraxDTMGetStandAloneMode();
