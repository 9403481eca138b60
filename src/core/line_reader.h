#pragma once
// Line-by-line reading of text, from a stream in large blocks or from bytes
// already in memory. A line ends with CR, LF or CR LF, whatever system wrote
// the file; a last line without an end is still a line, and a final line end
// adds none. Each format states what else it accepts in a LineRules: which
// control bytes a line keeps, whether a NUL byte refuses the text, and how
// long a line may grow. Long lines can be streamed piece by piece without
// ever being held whole, so a residue line of any length costs no more than
// one block.
#include <cstddef>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tavorix {

inline constexpr std::size_t kNoLineLimit = static_cast<std::size_t>(-1);

// The bytes below 32 other than CR and LF, the NUL included unless it
// refuses the text.
enum class ControlBytes {
    Keep,
    DropAllButTab, // a stray byte must not shift the fields of a line
    Drop,
};

// Why reading stopped before the end of the text. The first fault met is the
// one kept; reading never goes on after it.
enum class LineFault {
    None,
    NulByte,     // the text holds a NUL byte: it is no text (binary file)
    ReadError,   // the stream failed for another reason than its end
    LineTooLong, // a line went on past LineRules::giveUpPast
};

struct LineRules {
    ControlBytes control = ControlBytes::Keep;
    // A NUL byte gives the NulByte fault; reading stops with the block that
    // holds it, so that even a link to an endless device ends at once.
    // Otherwise a NUL is one more control byte.
    bool nulRefuses = true;
    // Bytes ReadLine keeps of a line (after dropping control bytes); the rest
    // of the line is read and dropped, so a file without line breaks cannot
    // make a line fill the memory.
    std::size_t keepAtMost = kNoLineLimit;
    // A line ReadLine meets longer than this (counting every byte but its
    // end) gives the LineTooLong fault at once, without being read to its
    // end. Lines streamed or skipped have no such limit: they cost no memory.
    std::size_t giveUpPast = kNoLineLimit;
};

class LineReader {
public:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

    // blockSize: bytes read from the stream at once.
    explicit LineReader(std::istream& in, LineRules rules = {}, std::size_t blockSize = kBlockSize);
    // Reads bytes that stay alive and unchanged while the reader lives.
    explicit LineReader(std::string_view text, LineRules rules = {});

    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // True when every line has been read, or reading stopped at a fault.
    bool AtEnd();
    // First byte of the next line as the text holds it, or '\0' when that
    // line is empty or the text is at its end. Reads no line.
    char PeekFirst();
    // Reads the next line without its end; an empty text at the end, and for
    // a line given up as too long.
    std::string ReadLine();
    // Reads the next line, handing its bytes to sink(std::string_view) in
    // pieces; the pieces joined are the line without its end (and without
    // the control bytes the rules drop).
    template <class Sink> void StreamLine(Sink&& sink) { StreamLineUpTo(kNoLineLimit, sink); }
    // Reads the next line, dropping its bytes.
    void SkipLine() {
        StreamLine([](std::string_view) {});
    }

    // Lines read so far (the line number of the last line read, from 1).
    long LinesRead() const { return linesRead_; }
    // Bytes still to come, when the stream could tell its size; -1 otherwise.
    long long BytesLeft() const;
    LineFault Fault() const { return fault_; }

private:
    // The first CR or LF in [start, stop), or stop. memchr runs far faster
    // than a byte loop over long residue lines.
    static const char* LineEnd(const char* start, const char* stop) {
        const auto length = static_cast<std::size_t>(stop - start);
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', length));
        const char* limit = lf ? lf : stop;
        const auto* cr = static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(limit - start)));
        return cr ? cr : limit;
    }
    // StreamLine, giving up on a line longer than limit.
    template <class Sink> void StreamLineUpTo(std::size_t limit, Sink&& sink);
    bool Fill();          // loads the next block; false at the end
    void SkipPendingLf(); // drops the LF of a CR LF split across blocks
    void Stop(LineFault fault);
    std::string_view Kept(std::string_view piece); // piece without the dropped control bytes

    std::istream* in_ = nullptr; // none when reading bytes in memory
    LineRules rules_;
    std::vector<char> block_;
    const char* data_ = nullptr; // block_ or the bytes in memory
    std::size_t begin_ = 0;      // next unread byte of data_
    std::size_t end_ = 0;        // bytes of data_ holding text
    long long totalSize_ = -1;   // text size when known
    long long consumed_ = 0;     // bytes taken from the text before data_
    long linesRead_ = 0;
    bool lfPending_ = false; // the last line ended with CR at a block's end
    bool eof_ = false;
    LineFault fault_ = LineFault::None;
    std::string kept_;
};

template <class Sink> void LineReader::StreamLineUpTo(std::size_t limit, Sink&& sink) {
    SkipPendingLf();
    if (begin_ == end_ && !Fill()) return;
    ++linesRead_;
    std::size_t length = 0;
    for (;;) {
        const char* start = data_ + begin_;
        const char* stop = data_ + end_;
        const char* p = LineEnd(start, stop);
        const auto size = static_cast<std::size_t>(p - start);
        if (size > limit - length) {
            Stop(LineFault::LineTooLong);
            return;
        }
        length += size;
        if (size != 0) {
            const std::string_view piece = Kept(std::string_view(start, size));
            if (!piece.empty()) sink(piece);
        }
        if (p != stop) {
            const bool cr = *p == '\r';
            begin_ = static_cast<std::size_t>(p - data_) + 1;
            if (cr) {
                if (begin_ < end_) {
                    if (data_[begin_] == '\n') ++begin_;
                } else {
                    lfPending_ = true;
                }
            }
            return;
        }
        begin_ = end_;
        if (!Fill()) return;
    }
}

} // namespace tavorix
