#pragma once
// The busy pointer as the application's wait cursor.
#include "platform/Services.h"

namespace gv {

class QtBusyPointer final : public BusyPointerService {
 public:
  void Show(bool busy) override;
};

}  // namespace gv
