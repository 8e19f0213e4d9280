#pragma once
// What a benchmark reports of its own process: memory from /proc/self/status, and wall and
// processor seconds.
#include <time.h>

#include <chrono>
#include <fstream>
#include <string>

// A "VmRSS"-style line of /proc/self/status in MB.
inline double StatusMB(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0;
}

// Wall and processor seconds since a start; the processor's figure stays fair on a shared
// machine.
struct Clock {
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  double cpu = Cpu();
  static double Cpu() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }
  void AddTo(double& wallSum, double& cpuSum) const {
    wallSum += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    cpuSum += Cpu() - cpu;
  }
};
