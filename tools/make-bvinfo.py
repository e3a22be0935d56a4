#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the information file that the information window reads its five subjects from.

The texts live here as plain Python strings, so they can be edited and reviewed as prose; the
shipped file is rebuilt with

    tools/make-bvinfo.py data/bvinfo

which also adds the new version to data/shipped.sha256, so that unchanged copies of earlier
versions in users' data folders are replaced. `tools/make-bvinfo.py --check data/bvinfo` only
tells whether the file is what this script writes.

The same texts in another language live in tools/bvinfo/CODE.py (CODE as in "de") and are
written with `tools/make-bvinfo.py --language CODE data/bvinfo.CODE`; `--check` goes with
`--language` too. Such a module defines ADDITIVES, LOW_TAR, MORTALITY and FAMOUS as below,
BENEFITS_BEFORE and BENEFITS_AFTER (the paragraphs around the recovery steps, where "{source}"
stands for SOURCE, the translated name of the steps' source) and STEPS, one (when, what) pair
per step of the timeline's table, in its order. The progress window shows the same steps from
the translations of the program, which a test holds equal to STEPS.

The recovery steps of the second subject are not kept here: they are read from the table of
src/core/progress/HealthTimeline.cpp, the list the progress window's timeline shows, so that the
two always give the same steps from the same source.

The file is Windows-1252 text with CR LF line ends. Each subject is a section that starts after
a line "#1" to "#5" and ends before a line "@"; lines outside sections are ignored. In sections
1, 2, 3 and 5 the lines of a paragraph are joined as they stand, so every line of a paragraph
but its last carries one trailing blank, and a blank line starts the next paragraph. In section
4 every line is a paragraph of its own. Paragraphs are wrapped here only at blanks, so joining
the lines gives back each paragraph exactly.
"""

import hashlib
import importlib.util
import pathlib
import re
import sys
import textwrap

ROOT = pathlib.Path(__file__).resolve().parent.parent
HEALTH_STEPS = ROOT / "src" / "core" / "progress" / "HealthTimeline.cpp"

WIDTH = 78

# Lines before the first section are not shown; they tell an editor of the file how it works.
PREAMBLE = [
    "Larkwell information texts, shown by the information window.",
    "A subject starts after its line #1 to #5 and ends before the next line @.",
    "Rebuild this file with tools/make-bvinfo.py instead of editing it by hand.",
]

ADDITIVES = [
    "In April 1994 the major American cigarette makers made public a list they had kept secret: "
    "599 substances that may be added to the tobacco of cigarettes made and sold in the United "
    "States. Since the Comprehensive Smoking Education Act of 1984 they had reported their "
    "added ingredients to the US Department of Health and Human Services every year, but in "
    "confidence and never brand by brand. The list came out on 13 April 1994, the day before "
    "the heads of seven tobacco companies testified before the House health subcommittee "
    "chaired by Henry Waxman. (Sources: Chicago Tribune, 13 April 1994; Roanoke Times, "
    "14 April 1994; PBS Frontline.)",
    "The list is a composite. It does not say which company or which brand uses which "
    "ingredient, and no cigarette holds all 599. A typical brand has 40 or more additives, "
    "which can make up as much as a tenth of the weight of a cigarette. Before the 1970s additives "
    "were rarely used. (Sources: truth initiative, Fact 22; Cancer Council Victoria, Tobacco in "
    "Australia, section 12.6.)",
    "Many names on the list sound harmless: acetic acid (the acid in vinegar), benzaldehyde "
    "(the taste of almonds), apple juice concentrate, ascorbic acid (vitamin C), anise, "
    "beeswax, alfalfa extract, even ambergris tincture, which comes from sperm whales. The "
    "companies said that every additive was safe and that nearly all of them were used in "
    "food. Their critics answered that a food additive is tested for eating, not for burning. "
    "Burning changes chemicals and makes new, toxic ones.",
    "Some additives do more than add taste. Ammonia compounds such as ammonium hydroxide and "
    "ammonium bicarbonate, both on the list, raise the pH of tobacco; that has been proposed to "
    "raise the share of free nicotine in the smoke, the form the body takes up fastest. "
    "(Source: European Commission scientific committee SCENIHR, 2010.) Glycerol and propylene "
    "glycol keep tobacco moist, because dry tobacco gives harsh smoke. Sugars, used in many "
    "blends, give off harmful aldehydes such as acetaldehyde and acrolein when they burn. "
    "(Source: Cheah and colleagues, Tobacco Regulatory Science, 2018.)",
    "Menthol, found in many brands, cools and numbs the throat, so that harsh smoke is easier "
    "to breathe in deeply. The World Health Organization's study group on tobacco found that "
    "menthol and other coolants ease irritation and may help new smokers become dependent. "
    "(Source: Talhout and Leventhal, Tobacco Control, 2024.) Not every charge holds up, "
    "though: cocoa contains theobromine, which widens the airways a little, but the Dutch "
    "public health institute RIVM concluded in 2002 that the amounts added to cigarettes are "
    "too small to make them more addictive.",
    "A study in the American Journal of Public Health found that more than 100 of the 599 "
    "additives act on the body. They can hide the smell of second-hand smoke, raise or keep up "
    "the dose of nicotine, possibly make cigarettes more addictive, and mask the symptoms of "
    "illnesses that smoking causes. The authors could not tell whether these effects were "
    "intended. (Source: Rabinoff and colleagues, American Journal of Public Health, 2007, "
    "volume 97, pages 1981 to 1991.)",
    "What is added is only part of the story. The smoke of a burning cigarette holds more than "
    "7,000 chemicals. At least 250 of them are known to be harmful, among them hydrogen "
    "cyanide, carbon monoxide and ammonia, and at least 69 cause cancer. (Source: US National "
    "Cancer Institute, Harms of Cigarette Smoking and Health Benefits of Quitting.)",
]

# One C++ string literal, and the adjacent literals the compiler joins into one string.
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
LITERALS = r"((?:" + LITERAL + r"\s*)+)"
SOURCE_ENTRY = re.compile(r"constexpr HealthSource source = \{\s*" + LITERALS + r",\s*" + LITERALS
                          + r"\};")
STEP_TABLE = re.compile(r"constexpr std::array<HealthStep, (\d+)> steps = \{\{(.*?)\}\};", re.S)
STEP_ENTRY = re.compile(r"\{DateUnit::\w+, \d+, \d+,\s*" + LITERALS + r",\s*" + LITERALS + r"\}")
ESCAPE = re.compile(r"\\(x[0-9A-Fa-f]{2}(?![0-9A-Fa-f])|[\\\"'])")


def cpp_string(literals):
    """The text of adjacent C++ string literals of Windows-1252 bytes. Only the escapes the table
    needs are understood; any other one stops the script rather than being misread."""
    text = b""
    for literal in re.findall(LITERAL, literals):
        body = literal[1:-1]
        if "\\" in ESCAPE.sub("", body):
            raise ValueError("an escape this script does not read: " + literal)
        for index, part in enumerate(ESCAPE.split(body)):
            if index % 2 == 0:
                text += part.encode("ascii")
            elif part.startswith("x"):
                text += bytes([int(part[1:], 16)])
            else:
                text += part.encode("ascii")
    return text.decode("cp1252")


def health_steps():
    """The source and the steps ("when: what happens") of the progress window's timeline."""
    code = HEALTH_STEPS.read_text(encoding="ascii")
    source = SOURCE_ENTRY.search(code)
    table = STEP_TABLE.search(code)
    if not source or not table:
        raise ValueError("no source or no step table in " + str(HEALTH_STEPS))
    entries = STEP_ENTRY.findall(table.group(2))
    if len(entries) != int(table.group(1)) or table.group(2).count("{DateUnit::") != len(entries):
        raise ValueError("a step of " + str(HEALTH_STEPS) + " is not in the form this script reads")
    steps = [cpp_string(when) + ": " + cpp_string(what) for when, what in entries]
    return cpp_string(source.group(2)), steps


def benefits(texts=None):
    source, steps = health_steps()
    if texts is not None:
        if len(texts.STEPS) != len(steps):
            raise ValueError("the language's STEPS do not match the timeline's steps one for one")
        translated = [when + ": " + what for when, what in texts.STEPS]
        return ([paragraph.replace("{source}", texts.SOURCE) for paragraph in texts.BENEFITS_BEFORE]
                + translated
                + [paragraph.replace("{source}", texts.SOURCE) for paragraph in texts.BENEFITS_AFTER])
    return [
        "Your body starts to mend within minutes of your last cigarette, and it keeps on mending "
        "for years. The World Health Organization gives the steps below, counted from the last "
        "cigarette and drawn from the work of the US Department of Health and Human Services. "
        "The health timeline in Progress Charts follows the same steps and shows how far along "
        "them you are. (Source: " + source + ".)",
        *steps,
        "The same fact sheet counts the years of life that quitting wins back, set against "
        "people who go on smoking: almost ten for those who quit at about 30, about nine at 40, "
        "about six at 50 and about three at 60. For someone who has had a heart attack, quitting "
        "halves the chance of a second one.",
        "The US Surgeon General's report Smoking Cessation (2020) adds that quitting helps at any "
        "age and can add as much as a decade to your life. It lowers the risk of 12 cancers: of "
        "the lung, the larynx, the mouth and throat, the oesophagus, the pancreas, the bladder, "
        "the stomach, the colon and rectum, the liver, the cervix and the kidney, and acute "
        "myeloid leukaemia. It lowers the risk of heart disease, stroke and chronic obstructive "
        "pulmonary disease (COPD), it helps people who already have heart disease or COPD, and it "
        "helps pregnant women and their babies.",
        "People who quit before the age of 40 cut their risk of dying of a disease caused by "
        "smoking by about 90 percent. (Source: American Society of Clinical Oncology, cancer.net.)",
        "You are in good company: more than three in five American adults who ever smoked have "
        "quit. For free help, call 1-800-QUIT-NOW (1-800-784-8669), which puts you through to "
        "your state's quitline.",
    ]


LOW_TAR = [
    "No. Cigarettes sold as light, mild or low-tar carry the same dangers as any other "
    "cigarette. The US National Cancer Institute reviewed the evidence in its Smoking and "
    "Tobacco Control Monograph 13, Risks Associated with Smoking Cigarettes with Low "
    "Machine-Measured Yields of Tar and Nicotine (October 2001). Its finding: cigarettes "
    "changed a great deal over fifty years, but the diseases they cause did not.",
    "After the cancer findings of the 1950s, the makers added filters and cut the tar of "
    "American cigarettes, as a smoking machine measures it, by more than 60 percent. The "
    "numbers fell because of the design: porous paper and tiny ventilation holes in the "
    "filter let air thin the smoke that reaches the machine. A person is not a machine. "
    "Smokers cover the holes with their fingers or lips without knowing it, and because the "
    "body craves its usual dose of nicotine, they breathe in more deeply, take bigger or "
    "quicker puffs, or smoke more cigarettes a day. This is called compensation, and it is why "
    "the machine's figures say little about what a smoker takes in. (Source: National Cancer "
    "Institute, The Truth About Light Cigarettes, 2004.)",
    "The large studies agree. Among about 940,000 American adults followed by the American "
    "Cancer Society from 1982 to 1988, every current smoker had a far higher risk of lung "
    "cancer than former smokers and people who never smoked, whatever the tar rating of the "
    "brand. (Source: Harris, Thun and colleagues, BMJ, 2004.) In the United States and "
    "Britain the lung cancer risk of older smokers kept rising from the 1950s to the 1980s, "
    "even though smokers had moved to lower-yield cigarettes. (Source: Thun and Burns, Tobacco "
    "Control, 2001.) The Surgeon General's report of 2014 went further: the changes in "
    "cigarette design caused a rise in adenocarcinoma, a form of lung cancer, and it pointed "
    "to the ventilated filter.",
    "Many smokers switched to these brands instead of quitting, believing they had made a "
    "safer choice. Monograph 13 found that marketing these cigarettes as less risky was "
    "deceptive. There is no evidence that switching to lights helps people quit.",
    "The Family Smoking Prevention and Tobacco Control Act, signed on 22 June 2009, banned the "
    "words light, low and mild from packs and advertising in the United States from 22 June "
    "2010. The makers turned to colours such as gold and silver packs to "
    "say the same thing. (Source: National Cancer Institute, Light Cigarettes and Cancer "
    "Risk.) The only cigarette that lowers your risk is the one you do not smoke.",
]

# One line per paragraph: a short introduction, then one person a line.
FAMOUS = [
    "Each of these well-known people died of a disease that tobacco causes, after years of "
    "heavy use that the public record documents. The source of each entry is named after it.",
    "Yul Brynner (1920\u20131985), actor, The King and I. Began smoking at 12 and at times "
    "smoked five packs a day; died of lung cancer on 10 October 1985, aged 65. The American "
    "Cancer Society first broadcast the warning against smoking he had recorded in February "
    "1986, four months after his death. (Los Angeles Times, 20 February 1986.)",
    "Nat King Cole (1919\u20131965), singer and pianist. A heavy cigarette smoker; died of "
    "lung cancer on 15 February 1965, aged 45, weeks after his left lung was removed. "
    "(New York Daily News, 16 February 1965.)",
    "Edward R. Murrow (1908\u20131965), CBS broadcaster. A chain smoker of about three packs "
    "of unfiltered cigarettes a day; died of lung cancer on 27 April 1965, aged 57. (New York "
    "Times obituary.)",
    "Humphrey Bogart (1899\u20131957), actor. A heavy smoker and a heavy drinker, both known "
    "causes of cancer of the oesophagus, of which he died on 14 January 1957. (Entertainment "
    "Weekly, 14 January 1994.)",
    "King George VI (1895\u20131952), King of the United Kingdom. A heavy cigarette smoker; "
    "his left lung was removed for cancer in September 1951, and he died in his sleep of a "
    "coronary thrombosis on 6 February 1952, aged 56. (Cardiovascular Pathology, 2021.)",
    "Ulysses S. Grant (1822\u20131885), general and 18th President of the United States. A "
    "heavy cigar smoker who had chewed tobacco when younger; died of cancer of the tongue and "
    "throat on 23 July 1885, aged 63. (Ron Chernow, Grant, 2017.)",
    "Wayne McLaren (1940\u20131992), rodeo rider and a model in Marlboro advertisements. "
    "Smoked a pack and a half a day for about 25 years; died of lung cancer on 22 July 1992, "
    "aged 51, after campaigning against smoking in his last years. (Seattle Times, 24 July "
    "1992.)",
    "David McLean (about 1922\u20131995), actor in Marlboro advertisements from the 1960s. A "
    "smoker from the late 1930s; had emphysema from the late 1980s and died of lung cancer in "
    "October 1995, aged 73. (Deseret News, 13 September 1996.)",
    "Eric Lawson (about 1941\u20132014), actor in Marlboro advertisements from 1978 to 1981. "
    "Smoked from the age of 14; died of respiratory failure caused by chronic obstructive "
    "pulmonary disease on 10 January 2014, aged 72. (Columbus Dispatch, 29 January 2014.)",
    "Bill Tuttle (1929\u20131998), major league baseball outfielder. Chewed tobacco for 37 "
    "years; his doctors said it caused the cancer of the mouth of which he died on 27 July "
    "1998, aged 69. In his last years he spoke for the National Spit Tobacco Education "
    "Program. (Tobacco Control, 1998.)",
    "Leonard Nimoy (1931\u20132015), actor, Mr. Spock of Star Trek. Smoked for 37 years and "
    "quit around 1985, but was found to have chronic obstructive pulmonary disease in 2013 and "
    "died of it on 27 February 2015, aged 83. (Centers for Disease Control and Prevention, "
    "Tips From Former Smokers.)",
    "Peter Jennings (1938\u20132005), ABC News anchor. Quit about twenty years before his "
    "death but said he had smoked again around the September 2001 attacks; died of lung "
    "cancer on 7 August 2005, aged 67. (CNN, 8 August 2005.)",
    "George Harrison (1943\u20132001), musician, the Beatles. Smoked from his teens until "
    "1997, when he was treated for throat cancer, which he said he got purely from smoking; "
    "died of lung cancer that had spread, on 29 November 2001, aged 58. (HealthDay, "
    "30 November 2001.)",
]

MORTALITY = [
    "Cigarette smoking kills more than 480,000 Americans every year, more than 41,000 of them "
    "through second-hand smoke. That is about one death in five in the United States, or "
    "about 1,300 deaths a day. (Source: Centers for Disease Control and Prevention, Tips From "
    "Former Smokers.)",
    "The figure comes from the Surgeon General's report The Health Consequences of Smoking: "
    "50 Years of Progress (2014), which counted the deaths of 2005 to 2009. The same report "
    "found that more than 16 million Americans live with a disease caused by smoking, and that "
    "smokers lose more than a decade of life on average. From 1965 to 2014, smoking and "
    "second-hand smoke caused about 20.8 million early deaths in the United States. (Source: "
    "Centers for Disease Control and Prevention, NIOSH, Reports from the Surgeon General.)",
    "The counter at the top of this window counts 400,000 deaths a year, about 1,095 a day or "
    "one every 79 seconds. That was the rounded figure of the American government in the "
    "mid-1990s: its estimates were 390,000 deaths for 1985, more than 434,000 for 1988 and "
    "418,690 for 1990. Today's estimate is higher still, so the true count since you started "
    "this program is about a fifth more than the counter shows.",
    "Estimates for the United States over the years, deaths a year (Morbidity and Mortality "
    "Weekly Report, and the Surgeon General's reports of 1989 and 2014): 1980, 270,000; 1985, "
    "390,000; 1990, 418,690; 1995 to 1999, about 440,000; "
    "2000 to 2004, 443,000; 2005 to 2009, about 480,000.",
    "Around the world, tobacco kills up to half of the people who use it: more than 8 million "
    "people a year, more than 7 million of them through their own use and more than a million "
    "who never smoked but breathed other people's smoke. About 1.25 billion adults used "
    "tobacco in 2022, one adult in five, down from one in three in 2000. (Source: World "
    "Health Organization, Tobacco fact sheet and global tobacco trends report, 2024.)",
    "In 2008 the World Health Organization reckoned that tobacco killed 100 million people "
    "in the twentieth century, and that it could kill a billion in the twenty-first. "
    "(Source: WHO Report on the Global Tobacco Epidemic, 2008.) Every person "
    "who quits is one fewer.",
]


def joined_paragraphs(paragraphs):
    """Lines of a section whose paragraphs are joined: wrapped at blanks, each line but the
    last of a paragraph with its trailing blank, a blank line between paragraphs."""
    lines = []
    for index, paragraph in enumerate(paragraphs):
        if "  " in paragraph or paragraph != paragraph.strip():
            raise ValueError("a paragraph has a double or an outer blank: " + paragraph[:40])
        wrapped = textwrap.wrap(paragraph, WIDTH, break_long_words=False,
                                break_on_hyphens=False)
        with_blanks = [line + " " for line in wrapped[:-1]] + wrapped[-1:]
        if "".join(with_blanks) != paragraph:
            raise ValueError("wrapping changed a paragraph: " + paragraph[:40])
        if index > 0:
            lines.append("")
        lines.extend(with_blanks)
    return lines


def line_paragraphs(paragraphs):
    """Lines of a section in which every line is a paragraph."""
    for paragraph in paragraphs:
        if not paragraph.strip() or "\r" in paragraph or "\n" in paragraph:
            raise ValueError("not a one-line paragraph: " + paragraph[:40])
    return list(paragraphs)


def language_texts(code):
    """The module of one language's texts, tools/bvinfo/CODE.py."""
    if not re.fullmatch(r"[a-z]{2}", code):
        raise ValueError("not a language code: " + code)
    path = pathlib.Path(__file__).resolve().parent / "bvinfo" / (code + ".py")
    if not path.is_file():
        raise ValueError("no texts for the language " + code + ": " + str(path))
    spec = importlib.util.spec_from_file_location("bvinfo_" + code, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def information_file(texts=None):
    """The bytes of the information file, in English or in the language of the module texts."""
    own = texts if texts is not None else sys.modules[__name__]
    sections = [
        ("#1", joined_paragraphs(own.ADDITIVES)),
        ("#2", joined_paragraphs(benefits(texts))),
        ("#3", joined_paragraphs(own.LOW_TAR)),
        ("#4", line_paragraphs(own.FAMOUS)),
        ("#5", joined_paragraphs(own.MORTALITY)),
    ]
    lines = list(PREAMBLE)
    for header, body in sections:
        if header in body or "@" in body:
            raise ValueError("a line of " + header + " would end or open a section")
        lines.append("")
        lines.append(header)
        lines.extend(body)
        lines.append("@")
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def list_shipped_version(output, data):
    """Adds the version to the list of shipped versions beside the file, if there is one."""
    hashes = output.parent / "shipped.sha256"
    if not hashes.exists():
        return
    line = hashlib.sha256(data).hexdigest() + "  " + output.name
    if line not in hashes.read_text(encoding="ascii").splitlines():
        with open(hashes, "a", encoding="ascii") as out:
            out.write(line + "\n")


USAGE = "usage: tools/make-bvinfo.py [--check] [--language CODE] OUTPUT"


def main():
    arguments = sys.argv[1:]
    check = False
    code = None
    while arguments[:1] in (["--check"], ["--language"]):
        if arguments[0] == "--check":
            check = True
            arguments = arguments[1:]
        elif len(arguments) >= 2 and code is None:
            code = arguments[1]
            arguments = arguments[2:]
        else:
            sys.exit(USAGE)
    if len(arguments) != 1:
        sys.exit(USAGE)
    output = pathlib.Path(arguments[0])
    try:
        data = information_file(language_texts(code) if code else None)
    except ValueError as error:
        sys.exit("tools/make-bvinfo.py: " + str(error))
    language = " --language " + code if code else ""
    if check:
        if not output.is_file() or output.read_bytes() != data:
            sys.exit(str(output) + " is not what tools/make-bvinfo.py" + language
                     + " writes: run it again")
        return
    output.write_bytes(data)
    # Only the shipped file's own name is listed, so a copy written elsewhere under another
    # name never becomes a version the program would replace.
    if output.name == ("bvinfo." + code if code else "bvinfo"):
        list_shipped_version(output, data)


if __name__ == "__main__":
    main()
