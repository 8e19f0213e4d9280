// A condition of a form definition against stored values: its first line is the condition
// text, each further line a value "T name[index] text", "I name[index] number" or
// "D name[index] number"; any bytes must parse and evaluate without a crash or undefined
// behaviour.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "formlib/text/DefinitionText.h"
#include "formlib/values/CPCModeBranch.h"
#include "formlib/values/CPCValControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string condition;
  std::getline(in, condition);
  CPCValControl store;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, name, value;
    words >> kind >> name;
    std::getline(words, value);
    int index = 1;
    const size_t bracket = name.find('[');
    if (bracket != std::string::npos) {
      index = ReadInt(name.substr(bracket + 1));
      name.resize(bracket);
    }
    if (kind == "T") {
      store.PutFileMember(name, value, index);
      store.PutJuncMember(name, value);
    } else if (kind == "I") {
      store.PutFileMember(name, ReadInt(value), index);
      store.PutBlockMember(name, static_cast<short>(ReadInt(value)));
    } else if (kind == "D") {
      store.PutFileMember(name, ReadDouble(value), index);
      store.PutJuncMember(name, static_cast<float>(ReadDouble(value)));
    }
  }
  std::string member, op, value;
  ParseCondition(condition, member, op, value);
  CPCModeBranch branch;
  branch.SetJunc(1);
  branch.SetFirstCondition(member, op, value);
  branch.AddCondition(member, op, value, "AND");
  branch.AddCondition(member, "<", value, "OR");
  branch.SetValControl(&store);
  branch.IsTrue();
  branch.IsTrueFileMember(branch.GetFirst().member, 3);
  return 0;
}
