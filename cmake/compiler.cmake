set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

include_directories(${PROJECT_SOURCE_DIR})

# Tables name only the fields that differ from their defaults.
add_compile_options(-Wall -Wextra -Wshadow=local -Wno-missing-field-initializers -Werror)
# GCC 12 sees overlapping copies in `"text" + std::string` where there are none.
add_compile_options(-Wno-restrict)
# A shared object that holds a unique symbol can never be unloaded.
add_compile_options(-fno-gnu-unique -fno-semantic-interposition -fvisibility-inlines-hidden)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -ftree-vectorize -fvect-cost-model=dynamic")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-Og -g1 -D_GLIBCXX_ASSERTIONS -DLUMISET_CHECKED -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")
