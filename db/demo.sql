-- Korvane demo data, loaded after schema.sql into the same database.
-- Accounts:
--   admin / admin             trainer with administrator rights
--   formateur / formateur     trainer without rights
--   entreprise / entreprise   contact of TRANSPORTS DUVAL SA
--   stagiaire / stagiaire     trainee Julien MARTIN (may edit his information
--                             and request his own training)
-- Explicit ids wherever other rows name them.
-- No semicolon inside texts or comments, so the file splits on statement ends.

SET NAMES utf8mb4;

-- ---------------------------------------------------------------------------
-- Reference lists

INSERT INTO langue (lg_id, lg_designation) VALUES
(1, 'Anglais'),
(2, 'Allemand'),
(3, 'Espagnol'),
(4, 'Italien'),
(5, 'Français Langue Etrangère');

-- 7, 10 and 14 are the places that a trainee's own training request stores:
-- at his company, at the training centre, at a partner centre abroad.
INSERT INTO lieu (lieu_id, lieu_designation, lieu_defaut) VALUES
(1, 'Visioconférence', 0),
(7, 'Dans les locaux de l''entreprise', 0),
(10, 'Centre de formation Brivelle - Lyon', 1),
(14, 'Centre partenaire à l''étranger (séjour linguistique)', 0);

-- "Inter-entreprises" makes a session inter-company.
INSERT INTO format_form (format_id, format_designation, format_defaut) VALUES
(1, 'Individuel', 1),
(2, 'Inter-entreprises', 0),
(3, 'Intra-entreprise', 0);

INSERT INTO type_form (type_id, type_designation, type_defaut) VALUES
(1, 'Plan de développement des compétences', 1),
(2, 'Compte Personnel de Formation (CPF)', 0),
(3, 'Financement personnel', 0);

-- ALTE ranges on the 0 to 5 mean of the marks (two decimals), no gap.
INSERT INTO cecr (cecr_id, cecr_grade, cecr_descriptif, cecr_compr_orale, cecr_expr_orale,
                  cecr_compr_ecrite, cecr_expr_ecrite, cecr_alte_min, cecr_alte_max) VALUES
(1, 'A1', 'Utilisateur élémentaire - niveau découverte',
 'Comprend des mots familiers et des expressions très courantes si l''interlocuteur parle lentement et distinctement.',
 'Se présente et répond à des questions simples sur lui-même avec des phrases isolées.',
 'Comprend des noms familiers, des mots et des phrases très simples (panneaux, affiches, catalogues).',
 'Remplit un formulaire simple et écrit une courte carte postale.',
 0, 0.99),
(2, 'A2', 'Utilisateur élémentaire - niveau intermédiaire',
 'Comprend des phrases et un vocabulaire très fréquent sur des sujets qui le concernent de près.',
 'Décrit en termes simples sa famille, ses conditions de vie et son activité professionnelle.',
 'Lit des textes courts et simples et trouve une information prévisible dans un document courant.',
 'Ecrit des notes et messages simples et une lettre personnelle très simple.',
 1, 1.99),
(3, 'B1', 'Utilisateur indépendant - niveau seuil',
 'Comprend les points essentiels d''un discours clair et standard sur des sujets familiers.',
 'Raconte une expérience, explique un projet et justifie brièvement une opinion.',
 'Comprend des textes rédigés dans une langue courante ou relative au travail.',
 'Ecrit un texte simple et cohérent sur un sujet familier, rédige un e-mail professionnel courant.',
 2, 2.99),
(4, 'B2', 'Utilisateur indépendant - niveau avancé',
 'Comprend des conférences et des discours assez longs et suit une argumentation complexe.',
 'S''exprime de façon claire et détaillée et développe un point de vue sur un sujet d''actualité.',
 'Lit des articles et des rapports sur des questions contemporaines.',
 'Ecrit des textes clairs et détaillés, un rapport ou un compte-rendu argumenté.',
 3, 3.99),
(5, 'C1', 'Utilisateur expérimenté - niveau autonome',
 'Comprend un long discours même peu structuré et les émissions de télévision sans trop d''effort.',
 'S''exprime spontanément et couramment dans la vie sociale et professionnelle.',
 'Comprend des textes factuels longs et complexes et des articles spécialisés.',
 'S''exprime dans un texte clair et bien structuré et adapte son style au destinataire.',
 4, 4.49),
(6, 'C2', 'Utilisateur expérimenté - niveau maîtrise',
 'Comprend sans difficulté toute langue orale, même rapide, en direct ou dans les médias.',
 'Participe sans effort à toute conversation et rend les nuances de sens avec précision.',
 'Lit sans effort tout type de texte, même abstrait ou complexe.',
 'Ecrit un texte clair, fluide et stylistiquement adapté, rédige des rapports complexes.',
 4.5, 5);

INSERT INTO module (module_id, module_descr, module_ordre) VALUES
(1, 'Communication orale professionnelle', 1),
(2, 'Communication écrite', 2),
(3, 'Grammaire', 3),
(4, 'Vocabulaire métier', 4);

INSERT INTO competence (comp_id, comp_module, comp_descr, comp_ordre) VALUES
(1, 1, 'Se présenter et présenter son entreprise', 1),
(2, 1, 'Téléphoner et prendre un message', 2),
(3, 1, 'Participer à une réunion', 3),
(4, 1, 'Négocier avec un client ou un fournisseur', 4),
(5, 2, 'Rédiger un e-mail professionnel', 1),
(6, 2, 'Rédiger un compte-rendu', 2),
(7, 3, 'Présent simple et présent continu', 1),
(8, 3, 'Prétérit et present perfect', 2),
(9, 3, 'Les modaux', 3),
(10, 3, 'L''expression du futur', 4),
(11, 4, 'Transport et logistique', 1),
(12, 4, 'Chiffres, dates et quantités', 2);

-- Categories in row order: category n fills the session information text n.
INSERT INTO divers (div_id, div_cat, div_elem) VALUES
(1, 'Public', 'Salariés en poste souhaitant perfectionner leur anglais professionnel'),
(2, 'Public', 'Demandeurs d''emploi en reconversion'),
(3, 'Public', 'Particuliers'),
(4, 'Pré-requis', 'Niveau Faux-débutant'),
(5, 'Pré-requis', 'Niveau intermédiaire (A2 validé)'),
(6, 'Pré-requis', 'Aucun'),
(7, 'Objectifs', 'Gagner en aisance à l''oral'),
(8, 'Objectifs', 'Rédiger des e-mails professionnels'),
(9, 'Objectifs', 'Comprendre ses interlocuteurs au téléphone'),
(10, 'Démarche Pédagogique', 'Mises en situation professionnelles'),
(11, 'Démarche Pédagogique', 'Travail sur supports audio et vidéo'),
(12, 'Démarche Pédagogique', 'Exercices de grammaire ciblés'),
(13, 'Profil Formateur', 'Formateur natif diplômé du TEFL'),
(14, 'Profil Formateur', 'Formateur bilingue expérimenté en entreprise'),
(15, 'Titres et certificats délivrés', 'Attestation de fin de formation'),
(16, 'Titres et certificats délivrés', 'Certification TOEIC'),
(17, 'Evaluation', 'Test écrit en ligne'),
(18, 'Evaluation', 'Entretien oral avec le formateur'),
(19, 'Moyens techniques', 'Salle équipée d''un vidéoprojecteur'),
(20, 'Moyens techniques', 'Accès à la plateforme e-learning');

INSERT INTO outils (outils_id, outils_designation) VALUES
(1, 'Manuel de cours'),
(2, 'Supports audio'),
(3, 'Vidéos'),
(4, 'Articles de presse'),
(5, 'Jeux de rôle'),
(6, 'Fiches de vocabulaire'),
(7, 'Tableau blanc'),
(8, 'Plateforme e-learning');

INSERT INTO commentaire_form (comm_id, comm_categorie, comm_designation) VALUES
(1, 'Points forts', 'Très bonne participation à l''oral.'),
(2, 'Points forts', 'Bonne maîtrise du vocabulaire professionnel.'),
(3, 'Axes de progrès', 'La prononciation reste à travailler.'),
(4, 'Axes de progrès', 'Les temps du passé ne sont pas encore acquis.'),
(5, 'Conseils', 'Ecouter des podcasts en anglais un quart d''heure par jour.'),
(6, 'Conseils', 'Relire les fiches de vocabulaire avant chaque séance.');

-- User templates (rows 0 to 3 come with the schema).
INSERT INTO mail (mail_id, mail_nom, mail_destinataire, mail_sujet, mail_corps) VALUES
(4, 'Convocation première séance', 1, 'Votre formation en *langue* : première séance',
 'Bonjour *denomStg* *nomStg*,\n\nNous avons le plaisir de vous confirmer le démarrage de votre formation en *langue*.\nVotre espace pédagogique reste accessible avec l''identifiant *loginStg*.\n\nA bientôt,'),
(5, 'Confirmation inscription', 2, 'Inscription de *prenomStg* *nomStg* - formation en *langue*',
 'Bonjour *prenomContactEnt* *nomContactEnt*,\n\nNous vous confirmons l''inscription de *prenomStg* *nomStg* à une formation en *langue*.\nVous pouvez en suivre le déroulement dans Korvane avec l''identifiant *loginContactEnt*.\n\nBien cordialement,'),
(6, 'Nouvelle session formateur', 3, 'Nouvelle session : *prenomStg* *nomStg* (*langue*)',
 'Bonjour *prenomFrm*,\n\nUne nouvelle session en *langue* vous est attribuée pour *prenomStg* *nomStg*.\nLe programme et les évaluations sont à compléter dans Korvane.\n\nMerci,'),
(7, 'Rappel questionnaire de satisfaction', 1, 'Votre avis sur votre formation en *langue*',
 'Bonjour *prenomStg*,\n\nVotre formation touche à sa fin. Merci de prendre quelques minutes pour remplir le questionnaire de satisfaction dans votre espace pédagogique.\n\nBonne journée,');

-- ---------------------------------------------------------------------------
-- People

INSERT INTO formateur (formateur_id, formateur_nom, formateur_prenom, formateur_langue, formateur_poste,
                       formateur_login, formateur_mdp, formateur_admin, formateur_mail,
                       formateur_resp_ped, formateur_defaut, formateur_bloque) VALUES
(1, 'ROUSSEAU', 'Nathalie', 'Anglais', 'Responsable pédagogique', 'admin', 'admin', 1,
 'n.rousseau@brivelle.fr', 1, 0, 0),
(2, 'MILLER', 'David', 'Anglais', 'Formateur anglais', 'formateur', 'formateur', 0,
 'd.miller@brivelle.fr', 0, 1, 0),
(3, 'ORTEGA', 'Carmen', 'Espagnol', 'Formatrice espagnol', 'cortega', 'Ole-2025', 0,
 'c.ortega@brivelle.fr', 0, 0, 0);

INSERT INTO entreprise (ent_id, ent_nom, ent_contact, ent_contact_prenom, ent_poste, ent_rue, ent_cp,
                        ent_ville, ent_pays, ent_tel, ent_site, ent_activite, ent_contact_mail,
                        ent_standard, ent_login, ent_mdp, ent_acces, ent_bloque) VALUES
(1, 'TRANSPORTS DUVAL SA', 'Mme LEROY', 'Sophie', 'Responsable formation', '12 rue des Entrepreneurs',
 '69007', 'LYON', 'FRANCE', '04 78 61 20 30', 'www.transports-duval.fr',
 'Transport routier de marchandises et logistique.\nFlotte de 120 véhicules, clients dans toute l''Europe.',
 's.leroy@transports-duval.fr', '04 78 61 20 00', 'entreprise', 'entreprise', 0, 0),
(2, 'LABORATOIRES BERTIN', 'Mr GARNIER', 'Paul', 'Directeur des ressources humaines', '5 avenue Pasteur',
 '38000', 'GRENOBLE', 'FRANCE', '04 76 44 10 10', 'www.labo-bertin.fr',
 'Analyses biologiques et contrôle qualité pour l''industrie agroalimentaire.',
 'p.garnier@labo-bertin.fr', '04 76 44 10 00', 'pgarnier', 'Bertin38', 0, 0);

INSERT INTO stagiaire (stg_id, stg_date_creation, stg_denom, stg_nom, stg_prenom, stg_ent, stg_tel_direct,
                       stg_tel_mobile, stg_mail, stg_service, stg_poste, stg_poste_descr, stg_parcours_ling,
                       stg_infos_diverses, stg_login, stg_mdp, stg_acces, stg_bloque, stg_acces_form) VALUES
(1, '2025-02-10', 'Monsieur', 'MARTIN', 'Julien', 1, '04 78 61 20 41', '06 12 34 56 78',
 'j.martin@transports-duval.fr', 'Exploitation', 'Responsable d''exploitation',
 'Organise les tournées des chauffeurs et suit les livraisons internationales.\nEchanges réguliers avec des transporteurs britanniques et néerlandais.',
 'Anglais LV1 au lycée, BTS Transport.\nSéjour de trois mois à Dublin en 2012.',
 'Préfère les cours le matin.', 'stagiaire', 'stagiaire', 1, 0, 0),
(2, '2025-11-20', 'Madame', 'PETIT', 'Claire', 1, '04 78 61 20 55', '06 98 76 54 32',
 'c.petit@transports-duval.fr', 'Commercial', 'Assistante commerciale export',
 'Traite les commandes des clients étrangers et prépare les offres de prix.',
 'Anglais LV1, allemand LV2. Pas de pratique depuis ses études.',
 NULL, 'cpetit', 'cpetit482', 0, 0, 0);

-- ---------------------------------------------------------------------------
-- Sessions
--   1  Julien MARTIN, individual English course, finished in 2025
--   2  Claire PETIT and 3 Julien MARTIN: inter-company English group TBR26014
--   3  its programme, saved by the trainee, awaits validation
--   4  Julien MARTIN's own request for Spanish (no evaluation pair)

SET @info1 = 'Public\nTous les professionnels, salariés et particuliers qui désirent perfectionner leur niveau linguistique professionnel oral et écrit.';
SET @info2 = 'Pré-requis\nNiveau Faux-débutant';
SET @info3 = 'Objectifs\nPerfectionnement oral et écrit de l''anglais lié au domaine d''activité du stagiaire.\nAcquisition et renforcement du lexique général.\nEntraînement à la compréhension de l''anglais parlé à l''international en tenant compte des différents accents.\nMieux connaître les cultures où l''anglais est utilisé pour les échanges professionnels.\nExpression orale plus fluide.';
SET @info4 = 'Démarche Pédagogique\nUtilisation de textes à caractère professionnel.\nUtilisation de supports audio afin de familiariser les stagiaires aux différents accents rencontrés dans le monde professionnel.\nTravail oral effectué avec l''aide de situations professionnelles concrètes.\nTravail de l''anglais écrit (mails, compte-rendus, mini-contrats, propositions).';
SET @info5 = 'Profil Formateur\nEquipe de formateurs natifs expérimentés en formation d''anglais en entreprise. Diplôme du TEFL.';
SET @info6 = 'Titres et certificats délivrés\nAucun';
SET @info7 = 'Evaluation\nEvaluation préalable à la formation : test écrit (compréhension écrite, maitrise et compréhension structures grammaticales) + évaluation orale avec formateur + analyse des besoins/audit linguistique';

INSERT INTO sess (sess_id, sess_stg, sess_langue, sess_auto_eval, sess_utilisation_langue, sess_objectif,
                  sess_dispo, sess_lieu, sess_date_demarrage_prevue, sess_formateur, sess_formateur2,
                  sess_formateur3, sess_formateur4, sess_formateur5, sess_resp, sess_autre_formateur,
                  sess_media, sess_tabrin, sess_duree_formation, sess_frequence, sess_duree_sceance,
                  sess_type, sess_format, sess_date_demarrage, sess_date_fin, sess_acces_long,
                  sess_info1, sess_info2, sess_info3, sess_info4, sess_info5, sess_info6, sess_info7,
                  sess_infos_compl, sess_notes, sess_prg_temp) VALUES
(1, 1, 1,
 'Je comprends les e-mails simples mais j''ai du mal au téléphone.',
 'Fréquence d''utilisation: Plusieurs fois par semaine\nSituations: Téléphone, E-mails\nTypes de situation: Clients, Fournisseurs',
 'Gagner en aisance au téléphone avec les transporteurs étrangers.',
 'Lundi et jeudi matin', 10, 'Début mars 2025', 2, NULL, NULL, NULL, NULL, 1, '',
 'Business Result Intermediate (Oxford)', NULL, 40.00, 3.00, '1h30', 1, 1,
 '2025-03-03', '2025-06-27', '2025-07-27',
 @info1, @info2, @info3, @info4, @info5, @info6, @info7,
 'Formation financée par le plan de développement des compétences.',
 'Très assidu. Souhaite poursuivre en groupe en 2026.', 0),
(2, 2, 1,
 'Je lis assez bien l''anglais mais je n''ose pas parler.',
 'Fréquence d''utilisation: Tous les jours\nSituations: E-mails, Offres de prix\nTypes de situation: Clients',
 'Rédiger des offres et échanger avec les clients export sans hésiter.',
 'Mardi après-midi', 10, 'Septembre 2026', 2, NULL, NULL, NULL, NULL, 1, 'Sarah JONES (jeux de rôle)',
 'Business Partner B1 (Pearson)', 'TBR26014', 30.00, 3.00, '3h', 1, 2,
 '2026-09-14', '2026-12-18', '2026-12-31',
 @info1, @info2, @info3, @info4, @info5, @info6, @info7,
 'Groupe inter-entreprises de 6 stagiaires.', NULL, 0),
(3, 1, 1,
 'Bon niveau de compréhension, l''oral reste hésitant en réunion.',
 'Fréquence d''utilisation: Plusieurs fois par semaine\nSituations: Réunions, Téléphone\nTypes de situation: Clients, Collègues',
 'Animer une réunion courte en anglais avec des partenaires européens.',
 'Mardi après-midi', 10, 'Septembre 2026', 2, NULL, NULL, NULL, NULL, 1, 'Sarah JONES (jeux de rôle)',
 'Business Partner B1 (Pearson)', 'TBR26014', 30.00, 3.00, '3h', 1, 2,
 '2026-09-14', '2026-12-18', '2026-12-31',
 @info1, @info2, @info3, @info4, @info5, @info6, @info7,
 'Groupe inter-entreprises de 6 stagiaires.', NULL, 1);

-- Session 4 holds only what the trainee's request writes.
INSERT INTO sess (sess_id, sess_stg, sess_langue, sess_utilisation_langue, sess_objectif) VALUES
(4, 1, 3,
 'Fréquence d''utilisation: Quelques fois par mois\nSituations: Téléphone\nTypes de situation: Fournisseurs',
 'Général: Communiquer à l''oral\nDétails: Comprendre les transporteurs espagnols au téléphone');
UPDATE sess SET sess_infos_compl = 'Type(s) de formation souhaitée(s) : Cours individuels, Cours par téléphone',
                sess_lieu = 7, sess_duree_formation = 20, sess_frequence = 1.5,
                sess_duree_sceance = '1 heure 30',
                sess_dispo = 'Jours: Lundi, Mercredi\nCréneaux: Matin\nIndisponibilités: Congés du 21 au 31 décembre 2026',
                sess_date_demarrage = '2026-11-02'
 WHERE sess_id = 4;

-- Evaluation pairs of the sessions created by staff: start (1) and end (0).
-- A start evaluation without a date yet holds NULL.
INSERT INTO evaluation VALUES
(1, 1, 1, '2025-03-03', 2.0, 1.5, 2.0, 1.5, 1.5, 2.5, 2.0, 2.10, 0.00, 1.40, 2, 1.86,
 'Julien comprend l''essentiel des échanges simples mais manque d''aisance à l''oral. Vocabulaire du transport à développer.',
 'Formation individuelle de 40 heures axée sur la communication téléphonique.',
 'Prétérit', 'Comparatifs et superlatifs\nModaux\nPresent perfect', 'Présent simple'),
(2, 1, 0, '2025-06-27', 3.0, 2.5, 2.5, 2.5, 2.0, 3.0, 2.5, 2.45, 0.35, 0.70, 3, 2.57,
 'Nette progression à l''oral. Julien mène désormais seul ses appels avec les transporteurs.',
 'Poursuivre en groupe pour travailler la prise de parole en réunion.',
 NULL, NULL, NULL),
(3, 2, 1, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL),
(4, 2, 0, '2026-12-18', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL),
(5, 3, 1, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL),
(6, 3, 0, '2026-12-18', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL);

-- Draft of session 2 typed by David MILLER, awaiting validation.
INSERT INTO evaluation_temp VALUES
(1, 2, 1, '2026-09-14', 1.5, 1.0, 1.5, 1.0, 1.0, 2.0, 1.5, 1.40, 0.00, 2.10, 2, 1.36,
 'Claire comprend bien l''écrit mais reste très hésitante à l''oral.',
 'Objectif : prendre la parole en groupe dès les premières séances.'),
(2, 2, 0, '2026-12-18', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, NULL, NULL);

-- Programme of session 1, marked by its two first lessons.
INSERT INTO programme (prg_sess, prg_comp, prg_a_aborder, prg_a_consolider, prg_maitrise, prg_ordre,
                       prg_aborde, prg_aborde_date, prg_verifie, prg_verifie_date) VALUES
(1, 1, 0, 0, 1, 0, 1, '2025-03-10', 1, '2025-03-17'),
(1, 2, 0, 1, 0, 0, 1, '2025-03-17', 0, NULL),
(1, 3, 1, 0, 0, 0, 0, NULL, 0, NULL),
(1, 5, 1, 0, 0, 0, 0, NULL, 0, NULL),
(1, 7, 0, 1, 0, 0, 1, '2025-03-10', 0, NULL),
(1, 8, 1, 0, 0, 0, 0, NULL, 0, NULL),
(1, 11, 1, 0, 0, 0, 0, NULL, 0, NULL);

-- Programme of session 3, saved by the trainee (sess_prg_temp 1).
INSERT INTO programme (prg_sess, prg_comp, prg_a_aborder, prg_a_consolider, prg_maitrise, prg_ordre) VALUES
(3, 1, 1, 0, 0, 0),
(3, 3, 1, 0, 0, 0),
(3, 6, 1, 0, 0, 0),
(3, 12, 1, 0, 0, 0);

-- Lessons. Lesson 4 is the copy of lesson 3 for the other session of the
-- group: lateness, early departure, absence and reactions stay unset.
INSERT INTO cours (cours_id, cours_sess, cours_form, cours_date, cours_retard, cours_depart_anticipe,
                   cours_absence, cours_objectifs, cours_contenu, cours_reactions, cours_outils,
                   cours_prochaine_fois, cours_travail_perso, cours_duree, cours_solde_fin) VALUES
(1, 1, 2, '2025-03-10', 0, 0, 0,
 'Se présenter et présenter son entreprise.',
 'Présentation personnelle, activité de Transports Duval.\nPrésent simple et présent continu.\nManuel p. 8 à 11, ex. 1 à 4.',
 '', 'Jeux de rôle\nManuel de cours\n',
 'Vocabulaire du téléphone.', 'Apprendre la liste de vocabulaire de l''unité 1.', 1.50, 38.50),
(2, 1, 2, '2025-03-17', 5, 0, 0,
 'Téléphoner et prendre un message.',
 'Phrases types au téléphone, épeler un nom, prendre un message.\nManuel p. 12 à 15.',
 'Téléphone sonne\n', 'Fiches de vocabulaire\nSupports audio\n',
 'Simulation d''appel avec un transporteur.', 'Ecouter le dialogue 2 et noter les expressions utiles.', 1.50, 37.00),
(3, 2, 2, '2026-09-14', 10, 0, 0,
 'Faire connaissance et présenter son poste.',
 'Tour de table, présentation du poste et de l''entreprise.\nQuestions ouvertes et fermées.',
 'S''implique peu\n', 'Jeux de rôle\nTableau blanc\n',
 'Décrire une journée type au travail.', 'Rédiger cinq phrases sur son poste.', 3.00, 27.00),
(4, 3, 2, '2026-09-14', NULL, NULL, NULL,
 'Faire connaissance et présenter son poste.',
 'Tour de table, présentation du poste et de l''entreprise.\nQuestions ouvertes et fermées.',
 NULL, 'Jeux de rôle\nTableau blanc\n',
 'Décrire une journée type au travail.', 'Rédiger cinq phrases sur son poste.', 3.00, 27.00);

INSERT INTO suivi (suivi_id, suivi_sess, suivi_titre, suivi_date, suivi_comm) VALUES
(1, 1, 'Point mi-parcours', '2025-04-28',
 'Entretien téléphonique avec Julien : il se sent plus à l''aise au téléphone.\nDemande davantage de mises en situation.'),
(2, 1, 'Bilan avec l''entreprise', '2025-07-02',
 'Mme LEROY satisfaite de la progression. Inscription en groupe envisagée pour 2026.');

INSERT INTO fichier (fichier_id, fichier_sess, fichier_descr, fichier_chemin) VALUES
(1, 1, 'Convention de formation signée',
 'Y:/TRANSPORTS DUVAL SA/MARTIN julien/convention_2025.pdf');

INSERT INTO quest_satisfaction VALUES
(1, 1,
 1, 2, 1, 2, 2, 1,
 1, 1, 2, 1, 1, 2,
 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2,
 1, 2, 1,
 'Salle agréable et facile d''accès.', 'Le rythme de deux séances par semaine me convenait.',
 'Formateur très patient et disponible.');

-- Self-evaluation grid of session 1: boxes of levels A1 to B1 ticked.
INSERT INTO auto_evaluation VALUES
(1, 1,
 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,
 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0,
 1, 1, 1, 1, 0, 0, 0, 0, 0,
 1, 1, 1, 1, 1, 0, 0, 0, 0, 0,
 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Activities and tasks answered with the request of session 4.
INSERT INTO taches VALUES
(1, 4,
 3, 3, 2, 2, 1, 3, 2,
 2, 2, 1, 1, 2, 3, 1,
 1, 2, 2, 1, 1, 1, 1,
 2, 3, 2, 1, 1, 2, 2,
 3, 2, 1, 1, 2, 3, 1,
 'Réserver un transport par téléphone', '', '', '', '',
 '', '', '', 'Vocabulaire du transport routier et des douanes');
