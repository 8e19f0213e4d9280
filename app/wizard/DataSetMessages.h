#pragma once
// The wizard's words for the data set it loads or holds: that it cannot be read, which file
// of the server cannot be used and why, and memory that ran out while the wizard worked on
// the data set. The program's own messages ("[JvKanyosaki] READ ERROR") say only what failed.
#include <string>

class CJVData;
class CJVException;

// The data set's file as a message shows it; empty when the server cannot be reached or the
// data set has no name.
std::string ShownDataSetFile(const std::string& server, const std::string& dataName);
std::string ShownDataSetFile(const CJVData& data);

// The box of a load that failed: what cannot be read, its file, and why. When the load refused
// what a file holds (a value that does not fit its column, a missing column), the failure
// names that file: the catalogue or the data set is damaged. Otherwise, when a file of the
// server cannot be used (the catalogue, the data sets' folder or the data set's file), that
// file and the system's reason; else the data set is damaged. Neither is the program's
// internal error: the box gives no advice to call support.
std::string LoadFailureText(const CJVException& failure, const std::string& server,
                            const std::string& dataName);
void ShowLoadFailureBox(const CJVException& failure, const std::string& server,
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
