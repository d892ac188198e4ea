// The wire codec: how one text becomes the fixed-length bytes the peer reads, and back.
// Pure functions, no sockets, so they can be tested and fuzzed on their own.
//
// The exchange between the host (H) and the remote side (R) over one TCP connection.
// There are no headers, types or framing: each side knows from its place in the hand what
// comes next, both ends set the same length first, and every message is exactly that many
// bytes, a shorter text padded with NUL bytes. Numbers are plain decimal digits.
//
//   hand        = deal bid discard card{20}                      84 messages
//
//   deal        = H->R table                         len 3   "1".."3"
//                 10 x ( R->H "oki"  H->R code )     len 3   the host's own ten cards
//                 10 x ( R->H "oki"  H->R code )     len 3   the remote side's hand
//                  6 x ( R->H "oki"  H->R code )     len 3   the kitty
//                 R->H "oki"                         len 3   the remote hand is laid out
//                 H->R name                          len 100 the host's name, UTF-8
//                 R->H name                          len 100 the remote player's name
//                 H->R target                        len 4   "100".."1000"
//                                                            = 57 messages; then both set 3
//
//   bid         = F->S level   S->F "oki"   F->S suit             F first bidder, S second;
//                 S->F level   F->S "oki"   S->F suit             = 6 messages, len 3
//                 level 0 (pass) or 6..10, suit 0..4; the host bids first in hand 1 and the
//                 first bidder alternates from hand to hand
//
//   discard     = holder->other "oki"                len 3   the holder discarded six cards
//
//   card        = player->other code                 len 3   101..146, no acknowledgement;
//                                                            the holder leads the first trick,
//                                                            each trick's taker the next
//
// Nothing travels after the tenth trick: each side scores the hand on its own.
//
//   match       = hand+                                           until a score reaches the target
//   connection  = match ( match )*                                another match, same roles
//
// Another match needs no message of its own: it rides on the deal exchange. When a match
// ends, each player is asked whether to play another. On Yes the host deals the new match's
// first hand at once (its table and target as before, the host bidding first again) and the
// remote side waits for that deal's first message; on No a side closes the connection. The
// other side then sees the close at its next read or write of that deal, and knows the
// opponent left rather than that the line broke.
//
// Because a
// side may write several messages before the other reads (a suit, the end of a discard and
// a first card), each read takes exactly its length and yields exactly one message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

constexpr int kShortLength = 3;   // acknowledgements, table, codes, levels, suits
constexpr int kTargetLength = 4;  // the target score
constexpr int kNameLength = 100;  // a player's name
constexpr std::string_view kAck = "oki";

constexpr int kDealMessages = 57;
constexpr int kBidMessages = 6;
constexpr int kDiscardMessages = 1;
constexpr int kCardMessages = 20;
constexpr int kHandMessages = kDealMessages + kBidMessages + kDiscardMessages + kCardMessages;
static_assert(kHandMessages == 84);

// The longest prefix of `text` of at most `maxBytes` bytes that does not split a UTF-8
// character.
std::string cutUtf8(const std::string& text, std::size_t maxBytes);

// Exactly `length` bytes: the text cut to `length` on a character boundary, then padded
// with NUL bytes. A length below 1 gives nothing.
std::string encodeMessage(const std::string& text, int length);

// The text a message carried: the bytes without their trailing NULs.
std::string decodeMessage(std::string_view bytes);

} // namespace orvane
