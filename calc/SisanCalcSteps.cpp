// The steps of the run that follow the classification; they compute nothing yet.
#include "calc/SisanCalc.h"
#include "data/SisanData.h"

// Reports no current-period impairment for any asset, so a caller that tests it always takes the
// ordinary path.
int CSisanCalc::IsToukiGenson(SisanData*) { return 0; }
// Each of these definitions leaves the record as it is, so the fields they name keep the values
// that earlier steps or the caller set.
void CSisanCalc::CalcSyutokukakaku(SisanData*) {}
void CSisanCalc::CalcShoukyakuTukisuu(SisanData*, int) {}
void CSisanCalc::CalcFutuuShoukyakuGendogaku(SisanData*) {}
void CSisanCalc::CalcHyoukasonRuikei(SisanData*) {}
void CSisanCalc::CalcShoukyakuritu(SisanData*) {}
void CSisanCalc::CalcShoukyakurituAsyuku(SisanData*) {}
void CSisanCalc::CalcSashihikikagaku5Per(SisanData*, int) {}
void CSisanCalc::CalcSashihikikagaku5PerAsyuku(SisanData*, int) {}
void CSisanCalc::CalcKanouGendogaku(SisanData*, int) {}
void CSisanCalc::CalcKanouGendogakuAsyuku(SisanData*, int) {}
void CSisanCalc::CalcZanzon(SisanData*, int) {}
void CSisanCalc::CalcZanzonAsyuku(SisanData*, int) {}
void CSisanCalc::CalcChouseiMaeShoukyakugaku(SisanData*, int) {}
void CSisanCalc::CalcChouseiMaeShoukyakugakuAsyuku(SisanData*, int) {}
void CSisanCalc::CalcShoukyakuHosyougaku(SisanData*, int) {}
void CSisanCalc::CalcShoukyakuHosyougakuAsyuku(SisanData*, int) {}
void CSisanCalc::CalcKaiteiSyutokukakaku(SisanData*, int) {}
void CSisanCalc::CalcKaiteiSyutokukakakuAsyuku(SisanData*, int) {}
