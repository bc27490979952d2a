/*
 * Closes each owned descriptor once: a move leaves -1 behind, the destructor skips negative
 * values, and assignment swaps with its by-value parameter, whose end then closes the descriptor
 * that was held before.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace velmor {

/// Owns a socket or one end of a pipe.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int owned) : descriptor(owned) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

    FileDescriptor& operator=(FileDescriptor other) noexcept
    {
        std::swap(descriptor, other.descriptor);
        return *this;
    }

    ~FileDescriptor()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    int Get() const { return descriptor; }

private:
    int descriptor = -1;
};

} // namespace velmor
