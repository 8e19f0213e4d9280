/*
 * Answers the server product's login state from the local server's catalogue. Initialize reads the
 * state once, and both queries only compare that cached value, so they answer 0 until Initialize
 * has found a catalogue.
 */
#include "platform/datamanager/DOAuthentication.h"

#include <optional>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"

namespace {

class DOAuthentication : public CTraxDOAuthentication {
 public:
  int Initialize() override {
    std::optional<std::filesystem::path> folder = ResolveServerFolder("(local)");
    installed_ = folder && Catalog::Open(*folder) != nullptr;
    state_ = installed_ ? Catalog::GetLoginState(*folder) : 0;
    return installed_ ? 1 : 0;
  }
  int IsLoginWithPreviousInfo() override { return state_ == 2 ? 1 : 0; }
  // State 2, a previous login, counts as logged in as well.
  int IsLogin() override { return state_ == 1 || state_ == 2 ? 1 : 0; }

 private:
  bool installed_ = false;
  int state_ = 0;
};

}  // namespace

int TraxDOACreateInstance(int instanceId, CTraxDOAuthentication** object) {
  if (object == nullptr || instanceId != CIDDOAUTHENTICATION) return 0;
  *object = new DOAuthentication();
  return 1;
}
