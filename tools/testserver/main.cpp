// Starts the test server by hand; see docs/testserver.md.

#include <cstdio>
#include <cstring>
#include <string>

#include "test_server.h"

int main(int argc, char** argv) {
  TestServer::Options options;
  // Replaces the default of 0, which would pick a different free port on each start.
  options.port = 8642;
  // Steps through name and value pairs; the bound keeps argv[i + 1] inside the arguments.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--port")
      options.port = std::stoi(value);
    else if (name == "--files")
      options.files = value;
    else if (name == "--client-id")
      options.clientId = value;
    else if (name == "--client-secret")
      options.clientSecret = value;
    else {
      std::fprintf(stderr,
                   "usage: %s [--port N] [--files DIR] [--client-id ID] "
                   "[--client-secret SECRET]\n",
                   argv[0]);
      // Tells wrong usage apart from a server that fails, which returns 1.
      return 2;
    }
  }
  try {
    TestServer server(options);
    std::printf("Serving on %s\n", server.Url().c_str());
    // Block holds this thread while the server runs, and a piped stdout would keep the line in its
    // buffer until then.
    std::fflush(stdout);
    server.Block();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
