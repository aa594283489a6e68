/*
 * Keeps the controls in one map sorted by name and then index, so single lookups, array walks and
 * creation on first use all work from a string_view key.
 */
#include "platform/ControlModel.h"

#include <climits>
#include <tuple>

namespace gv {

namespace {
using LookupKey = std::pair<std::string_view, int>;
}  // namespace

FormControl& ControlModel::At(std::string_view name, int index) {
  const LookupKey key(name, index);
  auto it = controls_.lower_bound(key);
  // lower_bound gives the first key not below the wanted one, so it matches if the wanted key is
  // not below it either; otherwise it marks where to insert.
  if (it != controls_.end() && !controls_.key_comp()(key, it->first)) return it->second;
  return controls_.emplace_hint(it, std::piecewise_construct, std::forward_as_tuple(std::string(name), index),
                                std::forward_as_tuple())
      ->second;
}

const FormControl* ControlModel::Find(std::string_view name, int index) const {
  auto it = controls_.find(LookupKey(name, index));
  return it == controls_.end() ? nullptr : &it->second;
}

FormControl* ControlModel::Find(std::string_view name, int index) {
  auto it = controls_.find(LookupKey(name, index));
  return it == controls_.end() ? nullptr : &it->second;
}

std::vector<int> ControlModel::Indexes(std::string_view name) const {
  std::vector<int> out;
  // Starting at INT_MIN takes in negative indexes too.
  for (auto it = controls_.lower_bound(LookupKey(name, INT_MIN)); it != controls_.end() && it->first.first == name; ++it)
    out.push_back(it->first.second);
  return out;
}

// Successive calls give 1, 2, 3, above the default 0 of a new control.
void ControlModel::BringToFront(std::string_view name, int index) { At(name, index).ZOrder = ++topZ_; }

void ControlModel::SendToBack(std::string_view name, int index) { At(name, index).ZOrder = --bottomZ_; }

void ControlModel::Clear() {
  controls_.clear();
  topZ_ = 0;
  bottomZ_ = 0;
}

}  // namespace gv
