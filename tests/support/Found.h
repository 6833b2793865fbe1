#pragma once
// What a test looks up in its scene. Something missing fails the test that asked for it, by an
// exception GoogleTest reports as that test's failure, never through a null pointer that would
// bring the whole test program down with it.
#include <stdexcept>
#include <string>

namespace testing_support {

class MissingInScene : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// *found, or the test fails with "the scene has no <what>".
template <class T> T& Found(T* found, const std::string& what) {
    if (!found) throw MissingInScene("the scene has no " + what);
    return *found;
}

} // namespace testing_support
