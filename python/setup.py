"""Builds the package symdiff: the expression library as a Python module.

The library's sources and the project version come from the source tree
around this directory, so the package is built from there (see
pyproject.toml), never from a copy elsewhere.
"""

import os
import pathlib
import re

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension, build_ext
from setuptools import setup

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent


def project_version() -> str:
    """The version of project(symdiff VERSION ...) in the top CMakeLists.txt."""
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"project\(\s*symdiff\s+VERSION\s+([0-9][0-9.]*)", text)
    if match is None:
        raise RuntimeError("no project(symdiff VERSION ...) in CMakeLists.txt")
    return match.group(1)


def sources() -> list:
    """The module, the library and its mathematical functions, relative to here."""
    files = [HERE / "src" / "module.cpp", HERE / "src" / "fast_math.cpp"]
    files += sorted((ROOT / "expr").glob("*.cpp"))
    files += sorted((ROOT / "math").glob("*.cpp"))
    return [os.path.relpath(path, HERE) for path in files]


def sleef() -> dict:
    """The fast mode's vector functions: SLEEF where its header is found."""
    for include in ("/usr/include", "/usr/include/x86_64-linux-gnu"):
        if (pathlib.Path(include) / "sleef.h").exists():
            return {"libraries": ["sleef"], "define_macros": [("SYMDIFF_HAVE_SLEEF", None)]}
    return {"libraries": [], "define_macros": []}


VERSION = project_version()
SLEEF = sleef()

ParallelCompile("SYMDIFF_BUILD_JOBS").install()

setup(
    name="symdiff-expr",
    version=VERSION,
    description="Derivatives and values of expressions in x (the symdiff library)",
    python_requires=">=3.9",
    install_requires=["numpy"],
    packages=["symdiff"],
    package_dir={"": "src"},
    package_data={"symdiff": ["py.typed", "__init__.pyi"]},
    ext_modules=[
        Pybind11Extension(
            "symdiff._symdiff",
            sources(),
            include_dirs=["../expr", "../math"],
            define_macros=[("SYMDIFF_VERSION", '"{}"'.format(VERSION))] + SLEEF["define_macros"],
            libraries=SLEEF["libraries"],
            cxx_std=20,
            # No contraction of a*b+c into one rounding: the mathematical
            # functions give the same bits in every build.
            extra_compile_args=["-O3", "-ffp-contract=off"],
        )
    ],
    cmdclass={"build_ext": build_ext},
    zip_safe=False,
)
