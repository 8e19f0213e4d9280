#pragma once

// The login state of the server product: 0 not logged in, 1 logged in, 2 logged in with the
// previous login information.
int GetDorvoLoginState();
