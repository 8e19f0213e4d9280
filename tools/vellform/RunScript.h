#pragma once
#include <istream>
#include <string>
#include <vector>

class CPCCust;

// One call of a job script: `PutFileMember NAME INDEX TYPE VALUE`, `PutData NAME TYPE VALUE`,
// `PutJuncMember NAME TYPE VALUE`, `StartBlock NAME`, `EndBlock`, `StartLevel N`,
// `StartRecord`, `EndRecord`, `EndLevel`, `NextForm` or `BreakPage FLAG`. TYPE is text,
// short, int, long, float or double; the value is the rest of the line.
struct ScriptCall {
  int line = 0;
  std::string call;
  std::string name;
  std::string type;
  std::string value;
  long number = 0;  // INDEX, N or FLAG
};

// The whole script on standard input; false with the system's reason (errno) in `error` when
// it cannot be read (closed, a folder).
bool ReadScriptInput(std::string& text, int& error);

// Reads a script: one call a line, blank lines and lines starting with "#" skipped. False
// with the line and the reason in `error` for a line that is no call.
bool ParseScript(std::istream& in, std::vector<ScriptCall>& calls, std::string& error);
// Runs one call on the job; its status.
int RunScriptCall(CPCCust& job, const ScriptCall& call);
