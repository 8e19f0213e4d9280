#include "calc/ShougakuSisanCalc.h"

#include "platform/number/VellNumber.h"

int CShougakuSisanCalc::ChangeBcdMode(int hasuuKubun) const {
  return Traced("ChangeBcdMode()", [&] {
    switch (hasuuKubun) {
      case 1:
        return VN_TRUNCATE;
      case 2:
        return VN_ROUND_UP;
      case 3:
        return VN_HALF_UP;
      default:
        Throw("[ENZAN_HASUU_KUBUN]の値が不正です。");
    }
  });
}
