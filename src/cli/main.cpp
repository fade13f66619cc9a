/*
 * Runs the driver on the standard streams, unsynchronized with C stdio.
 */
#include <iostream>

#include "cli/driver.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return inlet::cli::RunDriver(argc, argv, std::cout, std::cerr);
}
