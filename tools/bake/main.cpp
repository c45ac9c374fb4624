// morvel-bake: turns the text sources in art/ into the PNG sprite sheets, WAV clips and catalogue
// that the game loads.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "bake.h"

int main(int argc, char** argv) {
    CLI::App app{"Bakes art/ into sprite sheets, sound clips and their catalogue"};
    std::string art, out, contact;
    bool verbose = false;
    app.add_option("art", art, "The folder of text sources")->required();
    app.add_option("out", out, "The assets folder to write")->required();
    app.add_option("--contact-sheet", contact, "A PNG of every sheet side by side, labelled");
    app.add_flag("--verbose", verbose, "Print a line per sheet and per sound");
    CLI11_PARSE(app, argc, argv);

    try {
        const bake::Baked baked = bake::bakeAll(bake::readArt(art), out, contact);
        if (verbose)
            for (const std::string& line : baked.report) std::printf("%s\n", line.c_str());
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        return 1;
    }
    return 0;
}
