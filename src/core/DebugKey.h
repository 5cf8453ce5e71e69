#pragma once
#include <string_view>

namespace Root {

// The keys the debug tools bind, named as the tools name them ("LeftArrow"); the platform
// names some of them otherwise ("Left"), so each carries both names.
#define ROOT_DEBUG_KEYS(KEY)                                                                       \
    KEY(A, "A") KEY(B, "B") KEY(C, "C") KEY(D, "D") KEY(E, "E") KEY(F, "F") KEY(G, "G") KEY(H, "H")  \
    KEY(I, "I") KEY(J, "J") KEY(K, "K") KEY(L, "L") KEY(M, "M") KEY(N, "N") KEY(O, "O") KEY(P, "P")  \
    KEY(Q, "Q") KEY(R, "R") KEY(S, "S") KEY(T, "T") KEY(U, "U") KEY(V, "V") KEY(W, "W") KEY(X, "X")  \
    KEY(Y, "Y") KEY(Z, "Z") KEY(F8, "F8") KEY(F9, "F9") KEY(F10, "F10") KEY(F11, "F11")              \
    KEY(F12, "F12") KEY(BackQuote, "`") KEY(Comma, ",") KEY(Period, ".") KEY(LeftArrow, "Left")     \
    KEY(RightArrow, "Right")

enum class DebugKey {
#define ROOT_DEBUG_KEY_ENUM(name, platform) name,
    ROOT_DEBUG_KEYS(ROOT_DEBUG_KEY_ENUM)
#undef ROOT_DEBUG_KEY_ENUM
};

// "LeftArrow": the name reports use.
std::string_view DebugKeyName(DebugKey key);
// "Left": the name the engine's keyboard answers to.
std::string_view DebugKeyPlatformName(DebugKey key);

}  // namespace Root
