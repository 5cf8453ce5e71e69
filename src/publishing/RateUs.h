#pragma once

namespace Root {

// The rate-us dialog of builds without the publisher: there is none, so showing it and
// confirming it do nothing. The default manager only counts the occasions.
class RateUs {
public:
    void Show() {}
    void OnConfirm() {}
};

}  // namespace Root
