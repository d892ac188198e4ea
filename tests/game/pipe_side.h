// One seat of a network match between two tables on two threads: a table with scripted
// ports and a pipe peer, and the loop that plays its player's moves until the match ends.
#pragma once

#include "game/pipe_peer.h"
#include "game/scripted.h"

#include <memory>
#include <string>
#include <thread>

namespace orvane::testing {

struct PipeSide {
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random;
    PipePeer peer;
    Table table;
    std::string error; // what ended the match early, if anything

    // `mode` is the seat the network dialog answers with; the match uses table 1 unless a
    // test's onNetwork says otherwise.
    PipeSide(unsigned seed, std::shared_ptr<Pipe> in, std::shared_ptr<Pipe> out, GameMode mode)
        : random(seed), peer(std::move(in), std::move(out)), table(screen, dialogs, random, &peer)
    {
        dialogs.onNetwork = [mode](MatchSettings& m) {
            m.scoreTable = "1";
            return mode;
        };
        dialogs.onQuestion = noRematch;
    }

    void playMatch()
    {
        table.playInNetwork();
        while (table.failure().empty() && playOneStep(table)) {
        }
        if (!table.failure().empty()) {
            error = table.failure();
            peer.close();
        }
    }
};

// Two seats joined by a pipe each way; `play` runs both matches to their end.
struct PipeMatch {
    std::shared_ptr<Pipe> toRemote = std::make_shared<Pipe>();
    std::shared_ptr<Pipe> toHost = std::make_shared<Pipe>();
    PipeSide host;
    PipeSide remote;

    PipeMatch(unsigned hostSeed, unsigned remoteSeed)
        : host(hostSeed, toHost, toRemote, GameMode::Host), remote(remoteSeed, toRemote, toHost, GameMode::Remote)
    {
    }

    template <class Play = void (*)(PipeSide&)>
    void play(Play each = [](PipeSide& side) { side.playMatch(); })
    {
        std::thread r([&] { each(remote); });
        each(host);
        r.join();
    }
};

} // namespace orvane::testing
