#pragma once
// The wizard's words for the data set it loads or holds: which file of the server cannot be
// used and why, and memory that ran out while the wizard worked on the data set. The
// program's own messages ("[JvKanyosaki] READ ERROR") say only what failed.
#include <string>

class CJVData;
class CJVException;

// The data set's file as a message shows it; empty when the server cannot be reached.
std::string ShownDataSetFile(const std::string& server, const std::string& dataName);
std::string ShownDataSetFile(const CJVData& data);

// Adds to the exception's message the file of the server that cannot be used (the catalogue,
// the data sets' folder or the data set's file) and the reason, when one cannot.
void AddUnusableDataSetFile(CJVException& e, const std::string& server,
                            const std::string& dataName);

// The data set the wizard holds from its load to its release (empty: none), named by the
// memory box of a failure outside the load.
void SetHeldDataSet(const std::string& shownFile);

// The memory box's text: the data set's file, when there is one, and the system's reason.
std::string OutOfMemoryText(const std::string& shownFile);

// Shows the memory box naming the data set's file (the held one when none is given); the page
// under it stays. When even the box finds no memory, standard error is told instead.
void ShowOutOfMemoryBox(const std::string& shownFile) noexcept;
void ShowOutOfMemoryBox() noexcept;
