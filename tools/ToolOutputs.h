#pragma once
// The check every tool makes before its first write: no output over a file the run reads
// (the run's input list, platform/files/RunInputs.h) nor over another output of the run, the
// files it names itself in a folder of pages among them.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/RunInputs.h"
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

// Refuses a folder of pages (`pages`, whose files the run names itself, those `isPage`
// accepts) that holds a file of the run's input list, or a page that is another output of
// the run: one of `outputs`, another page, or the file another page leads to. Said on
// standard error as the tool with both files named; 2 then, else 0.
inline int RefusePagesOverInputs(const char* tool, const ToolOutput& pages,
                                 bool (*isPage)(const std::string& name),
                                 const std::vector<ToolOutput>& outputs) {
  if (pages.name.empty()) return 0;
  if (const std::optional<std::filesystem::path> input = RunInputNamedIn(pages.name, isPage)) {
    std::fprintf(stderr,
                 "%s: %s \"%s\" holds %s, a file this run reads; nothing is written over it: "
                 "choose another folder\n",
                 tool, pages.what.c_str(), ShownPath(pages.name).c_str(),
                 ShownPath(input->string()).c_str());
    return 2;
  }
  std::vector<std::filesystem::path> named;
  for (const ToolOutput& output : outputs) {
    if (!output.name.empty()) named.emplace_back(output.name);
  }
  const auto page = OutputNamedIn(pages.name, isPage, named);
  if (!page) return 0;
  std::fprintf(stderr,
               "%s: %s \"%s\" holds %s, which is another output of this run (%s); nothing is "
               "written over it: choose another folder\n",
               tool, pages.what.c_str(), ShownPath(pages.name).c_str(),
               ShownPath(page->first.string()).c_str(), ShownPath(page->second.string()).c_str());
  return 2;
}
