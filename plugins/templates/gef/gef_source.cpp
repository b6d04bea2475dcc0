#include "plugins/templates/gef/gef_source.h"

#include "platform/file_error.h"

#include <algorithm>
#include <cstring>

gef_source::gef_source(const std::filesystem::path& file, std::size_t blockSize)
    : file_(file), reader_(file), blockSize_(std::max<std::size_t>(blockSize, 1)),
      buffer_(std::make_unique<char[]>(1)) {}

std::string_view gef_source::text() const {
    return std::string_view(buffer_.get() + start_, size_ - start_);
}

void gef_source::extend(std::size_t count) {
    // Bytes already parsed are dropped once they fill half the buffer, so
    // that moving the rest down stays cheap against the reading.
    if (start_ > 0 && start_ >= size_ / 2) {
        std::memmove(buffer_.get(), buffer_.get() + start_, size_ - start_);
        size_ -= start_;
        buffer_[size_] = '\0';
        dropped_ += start_;
        start_ = 0;
    }
    if (complete_)
        return;
    // A file of known length is read at most one byte past its end: a short
    // read then tells its end without a further one.
    std::uintmax_t wanted = std::max(count, blockSize_);
    const auto held = dropped_ + size_;
    if (reader_.size() > 0 && reader_.size() >= held)
        wanted = std::min(wanted, reader_.size() - held + 1);
    const auto asked = static_cast<std::size_t>(wanted);
    if (capacity_ - size_ < asked) {
        capacity_ = std::max(size_ + asked, 2 * capacity_);
        auto larger = std::make_unique_for_overwrite<char[]>(capacity_ + 1);
        if (size_ > 0)
            std::memcpy(larger.get(), buffer_.get(), size_);
        buffer_ = std::move(larger);
    }
    const auto got = reader_.read(buffer_.get() + size_, asked);
    size_ += got;
    buffer_[size_] = '\0';
    complete_ = got < asked;
}

void gef_source::ensure(std::size_t at, std::size_t count) {
    const auto held = text().size();
    if (!complete_ && (at > held || held - at < count))
        extend(at + count - std::min(held, at + count));
}

void gef_source::consume(std::size_t count) {
    start_ += std::min(count, text().size());
}

std::uintmax_t gef_source::remaining() const {
    const auto offset = dropped_ + start_;
    return std::max<std::uintmax_t>(reader_.size(), offset + text().size()) - offset;
}

std::uintmax_t gef_source::count(char character) const {
    if (complete_) {
        const auto window = text();
        return static_cast<std::uintmax_t>(std::count(window.begin(), window.end(), character));
    }
    std::uintmax_t found = 0;
    try {
        platform::FileReader reader(file_);
        auto skip = dropped_ + start_;
        const auto block = std::make_unique_for_overwrite<char[]>(blockSize_);
        std::size_t got = 0;
        do {
            got = reader.read(block.get(), blockSize_);
            const auto from = static_cast<std::size_t>(std::min<std::uintmax_t>(skip, got));
            skip -= from;
            const char* end = block.get() + got;
            const char* at = block.get() + from;
            // Text ends at a NUL: what follows is no row, and may be gigabytes.
            const char* nul =
                static_cast<const char*>(std::memchr(at, '\0', std::size_t(end - at)));
            if (nul)
                end = nul;
            while ((
                at = static_cast<const char*>(std::memchr(at, character, std::size_t(end - at))))) {
                ++found;
                ++at;
            }
            if (nul)
                break;
        } while (got > 0);
    } catch (const platform::FileError&) {
        // Only a hint: the window's own reading goes on through its handle.
    }
    return found;
}
