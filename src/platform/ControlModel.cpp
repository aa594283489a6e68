#include "platform/ControlModel.h"

#include <climits>

namespace gv {

FormControl& ControlModel::At(const std::string& name, int index) { return controls_[{name, index}]; }

const FormControl* ControlModel::Find(const std::string& name, int index) const {
  auto it = controls_.find({name, index});
  return it == controls_.end() ? nullptr : &it->second;
}

FormControl* ControlModel::Find(const std::string& name, int index) {
  auto it = controls_.find({name, index});
  return it == controls_.end() ? nullptr : &it->second;
}

std::vector<int> ControlModel::Indexes(const std::string& name) const {
  std::vector<int> out;
  for (auto it = controls_.lower_bound({name, INT_MIN}); it != controls_.end() && it->first.first == name; ++it)
    out.push_back(it->first.second);
  return out;
}

void ControlModel::BringToFront(const std::string& name, int index) { At(name, index).ZOrder = ++topZ_; }

void ControlModel::SendToBack(const std::string& name, int index) { At(name, index).ZOrder = --bottomZ_; }

void ControlModel::Clear() {
  controls_.clear();
  topZ_ = 0;
  bottomZ_ = 0;
}

}  // namespace gv
