#pragma once
// Damaged text for the malformed-input tests: an input stream with a run of
// one repeated byte of any length in its middle, produced as it is read (so
// readers get lines of hundreds of megabytes without a disk write), and a
// text with its line ends replaced.
#include <algorithm>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

namespace tavorix::test {

class RepeatedByteBuffer : public std::streambuf {
public:
    RepeatedByteBuffer(std::string before, char byte, std::size_t count, std::string after)
        : before_(std::move(before)), after_(std::move(after)), run_(std::size_t{1} << 16, byte), left_(count) {}

protected:
    int_type underflow() override {
        if (part_ == 0) {
            part_ = 1;
            if (!before_.empty()) return Serve(before_.data(), before_.size());
        }
        if (part_ == 1) {
            if (left_ > 0) {
                const std::size_t n = std::min(left_, run_.size());
                left_ -= n;
                return Serve(run_.data(), n);
            }
            part_ = 2;
            if (!after_.empty()) return Serve(after_.data(), after_.size());
        }
        return traits_type::eof();
    }

private:
    int_type Serve(char* data, std::size_t size) {
        setg(data, data, data + size);
        return traits_type::to_int_type(*data);
    }

    std::string before_, after_, run_;
    std::size_t left_;
    int part_ = 0;
};

// The stream over such a buffer (the buffer lives with the stream).
class RepeatedByteStream : public std::istream {
public:
    RepeatedByteStream(std::string before, char byte, std::size_t count, std::string after)
        : std::istream(nullptr), buffer_(std::move(before), byte, count, std::move(after)) {
        rdbuf(&buffer_);
    }

private:
    RepeatedByteBuffer buffer_;
};

inline constexpr std::size_t kHundredMegabytes = std::size_t{100} << 20;

// The text with each line end (CR LF, CR or LF) replaced by the next of ends,
// taken in turn.
inline std::string WithLineEnds(const std::string& text, const std::vector<std::string>& ends) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') {
            out += ends[next++ % ends.size()];
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace tavorix::test
