#include "data/store/DorvoLogin.h"

#include "data/base/OutsideObject.h"
#include "platform/datamanager/DOAuthentication.h"

int GetDorvoLoginState() {
  CTraxDOAuthentication* auth = nullptr;
  if (!TraxDOACreateInstance(CIDDOAUTHENTICATION, &auth) || auth == nullptr) return 0;
  // An object that cannot read its state answers "not logged in" below.
  auth->Initialize();
  int state = 0;
  if (auth->IsLoginWithPreviousInfo() != 0) {
    state = 2;
  } else if (auth->IsLogin() != 0) {
    state = 1;
  }
  ReleaseBaseClassInstance(auth);
  return state;
}
