/*
 * Fills the slot list with empty links, dropping any earlier ones.
 */
#include "mechanics/time_management/model/Inventory.h"

namespace TimeManagement {

void Inventory::Init() { slots.assign(static_cast<size_t>(size > 0 ? size : 0), {}); }

}  // namespace TimeManagement
