// The two typed helpers of the name index used by the configuration and text readers.
#include "base/SearchTree.h"

bool AddName(SearchTree<int>& tree, const char* text, int value) {
  int* data = tree.Insert(String(text));
  if (!data) return true;
  *data = value;
  return false;
}

bool FindConstant(SearchTree<double>& table, const char* text, double* out) {
  const double* value = table.Find(String(text));
  if (!value) return false;
  *out = *value;
  return true;
}
