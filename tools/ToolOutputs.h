#pragma once
// The check every tool makes before its first write: no output over a file the run reads
// (the run's input list, platform/sys/RunInputs.h) nor over another output of the run.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/RunInputs.h"
#include "platform/text/ShownPath.h"

struct ToolOutput {
  std::string what;  // how the command line names it: "OUTPUT", "--pdf"
  std::string name;  // empty: not asked for
};

// Refuses the first output that is an input of the run or another of its outputs, on
// standard error as the tool with both files named; 2 then, else 0.
inline int RefuseOutputsOverInputs(const char* tool, const std::vector<ToolOutput>& outputs) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    const ToolOutput& output = outputs[i];
    if (output.name.empty()) continue;
    std::vector<std::filesystem::path> others;
    for (size_t j = 0; j < outputs.size(); ++j) {
      if (j != i && !outputs[j].name.empty()) others.emplace_back(outputs[j].name);
    }
    const std::optional<std::filesystem::path> input = OutputOverInput(output.name, others);
    if (!input) continue;
    bool written = false;
    for (const std::filesystem::path& other : others) written = written || other == *input;
    std::fprintf(stderr,
                 "%s: %s \"%s\" is %s (%s); nothing is written over it: choose another file\n",
                 tool, output.what.c_str(), ShownPath(output.name).c_str(),
                 written ? "another output of this run" : "a file this run reads",
                 ShownPath(input->string()).c_str());
    return 2;
  }
  return 0;
}
