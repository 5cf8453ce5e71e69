#pragma once

namespace Root {

// The currencies a price can be paid in.
enum class PriceCurrency : int { None = 0, Premium = 1, Crown = 2 };

}  // namespace Root
