#pragma once

// The login state of the server product, as its authentication library answers it. The
// server product runs beside the local data manager, so its state is the local server's
// catalogue setting.
class CTraxDOAuthentication {
 public:
  virtual ~CTraxDOAuthentication() = default;
  virtual void Release() { delete this; }
  // 1 when the server product is installed (the local server has a catalogue), else 0.
  virtual int Initialize() = 0;
  // Nonzero when the server product is logged in with the previous login information.
  virtual int IsLoginWithPreviousInfo() = 0;
  // Nonzero when the server product is logged in.
  virtual int IsLogin() = 0;
};

// The id of the authentication object (CIDDOAUTHENTICATION).
constexpr int CIDDOAUTHENTICATION = 2;

// Makes the authentication object (instance 2); nonzero on success.
int TraxDOACreateInstance(int instanceId, CTraxDOAuthentication** object);
